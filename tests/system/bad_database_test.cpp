/*
 * Spoils the agency's database in several ways and checks that the real programs say so on the
 * screen and change nothing. A missing, damaged or wrongly typed database goes through
 * `expect_refusal`, which runs three programs one after another against the same file. A read-only
 * one is tried with a save from the task program, which must be refused visibly.
 */
#include <unistd.h>

#include <array>

#include "platform/database.h"
#include "runtime/data_schema.h"
#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;

class BadDatabase : public BusyAgency {
 protected:
  /// A form, a list and the purge each explain the error, print nothing and end in good order.
  void expect_refusal(const std::string& error, const std::string& explanation) {
    // Only the first entry spells out its type; the braces after it are converted to the same pair
    // of C strings.
    for (const auto& [program, selection] :
         {std::pair{"KQDTASK", ""}, {"KQPSCODE", "S"}, {"KQFTASK", "    0001ZZZZ9999NNNS"}}) {
      SCOPED_TRACE(program);
      PseudoTerminal station(command(program, 1, selection));
      station.wait_for("Press any key to continue.");
      EXPECT_THAT(station.screen(), HasSubstr(error));
      EXPECT_THAT(station.screen(), HasSubstr(explanation));
      station.type("<Enter>");
      EXPECT_EQ(station.wait_for_exit(), 1);
      EXPECT_TRUE(station.is_put_back());
      // All three programs run as station 1, so this one path covers any report they might have
      // begun.
      EXPECT_FALSE(std::filesystem::exists(report_file(1)));
    }
  }

  const std::filesystem::path database = database_path(agency.data_path());
};

TEST_F(BadDatabase, ThatIsMissingIsReportedAndNotCreated) {
  std::filesystem::remove(database);
  expect_refusal("Error 53", "A file is missing");
  EXPECT_FALSE(std::filesystem::exists(database));
}

TEST_F(BadDatabase, ThatIsDamagedIsReportedAndLeftAsItIs) {
  constexpr std::size_t page_size = 4096;
  // A hundred tasks give the file real content before its bytes are taken as the sound copy that
  // the damaged ones are cut from.
  put_tasks("DONE0001", 100, true);
  const std::string sound = read_file(database);
  for (const auto& [damage, bytes] : {std::pair{"emptied", std::string()},
                                      {"a page short", sound.substr(0, sound.size() - page_size)},
                                      {"a byte short", sound.substr(0, sound.size() - 1)},
                                      {"not a database", std::string(2 * page_size, 'x')}}) {
    SCOPED_TRACE(damage);
    write_file(database, bytes);
    expect_refusal("Error 54", "havrel.db is damaged");
    // Compared inside EXPECT_TRUE so that a failure does not print two whole databases.
    EXPECT_TRUE(read_file(database) == bytes);
  }
}

TEST_F(BadDatabase, WhoseRecordsAreNotBlobsIsReported) {
  // Has to match the text in the stored schema exactly: if `find` came back with `npos`, `replace`
  // would throw `std::out_of_range`.
  constexpr std::string_view record_check =
      " NOT NULL CHECK (typeof(record) = 'blob' AND length(record) = 64)";
  const std::array<std::string, 2> tables{"KQSTCODE", "KQMASTER"};
  Database data(database, {agency.clock});
  // As another program might make them again: alike, but for the check of the records.
  for (const std::string& table : tables) {
    std::vector<std::string> statements;
    // The comparison is 1 for the table and 0 for its indexes, so descending order puts the CREATE
    // TABLE statement first, where `front` expects it and where it must run before the indexes are
    // made.
    Statement schema = data.prepare("SELECT sql FROM sqlite_schema WHERE tbl_name = '" + table +
                                    "' ORDER BY type = 'table' DESC");
    while (schema.next_row()) statements.emplace_back(schema.blob());
    schema.reset();
    statements.front().replace(statements.front().find(record_check), record_check.size(), "");
    // Dropping a table drops its indexes with it, which is why their statements were collected as
    // well.
    data.execute("DROP TABLE " + table);
    for (const std::string& statement : statements) data.execute(statement);
  }
  // The first value is text of the right length, 60 blanks and "text", so only its type is wrong.
  // The second is an integer. NULL gets in because NOT NULL was cut out along with the check.
  for (const std::string value : {"printf('%64s', 'text')", "1234", "NULL"}) {
    SCOPED_TRACE(value);
    for (const std::string& table : tables) {
      data.execute("DELETE FROM " + table + "; INSERT INTO " + table + "(record) VALUES (" + value +
                   ")");
    }
    expect_refusal("Error 54", "havrel.db is damaged");
  }
}

TEST_F(BadDatabase, ThatIsReadOnlyRefusesASaveInsteadOfAcknowledgingIt) {
  std::filesystem::permissions(database, std::filesystem::perms::owner_read);
  Command tasks = command("KQDTASK", 1);
  if (geteuid() == 0) {
    // Root may write to anything until it gives that power up.
    tasks.insert(tasks.begin(), {"/usr/bin/setpriv", "--bounding-set=-dac_override"});
  }
  PseudoTerminal clerk(tasks);
  clerk.wait_for("You have no write access to the data files.");
  clerk.type("<Enter>");
  clerk.wait_for("<F1>=Add");
  const KeyedTask task{1, 1, 8};
  // These keys go all the way to the F9 that saves, so the error answers the save itself and not
  // the opening of the files.
  clerk.type(keys_to_begin_adding(task.job) + task.keys_to_add());
  clerk.wait_for("Error 70");
  clerk.wait_for("You are not allowed to use this file");
  EXPECT_FALSE(clerk.shows(task.acknowledgement()));
  EXPECT_THAT(stored_keys("ACME"), IsEmpty());
}

}  // namespace
}  // namespace havrel::testing
