/*
 * Checks the file classes that sit between the programs and the database: what a failed look-up
 * leaves in the record buffer, how a scan ends, and how absent modules and errors are answered.
 * The files are opened through a gateway onto a temporary agency, whose options and database a
 * test may alter after the gateway is built.
 */
#include "masterfiles/data_files.h"

#include "runtime/data_schema.h"
#include "runtime/text.h"
#include "support/fake_machine.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

class DataFiles : public ::testing::Test {
 protected:
  /// The record buffer, without its trailing blanks, after a look-up that finds nothing.
  template <typename File>
  std::string after_missing(std::string_view key) {
    File file(files);
    file.open();
    // The question marks fill the whole record, so anything that the failed look-up does not
    // overwrite remains visible in the result.
    file.record().assign(std::string(file.definition().record_length, '?'));
    EXPECT_FALSE(file.look_up(key));
    return std::string(trim_trailing_blanks(file.record().text()));
  }

  Agency agency;
  // Built from the agency's path, options and clock, so it must be declared after the agency.
  FileGateway files{agency.data_path(), agency.options, {agency.clock}};
};

TEST_F(DataFiles, SayWhatWasNotFoundInPlaceOfTheName) {
  EXPECT_EQ(after_missing<DepartmentFile>("ART"), "ART*** Not in file ***");
  EXPECT_EQ(after_missing<EmployeeFile>("007"), "007* Not in Employee file *");
  // Code 000 gets a text of its own: it stands for no employee assigned, not for an employee who
  // could not be found.
  EXPECT_EQ(after_missing<EmployeeFile>("000"), "000* Not Assigned  *");
  EXPECT_EQ(after_missing<StatusCodeFile>("H"), "H  *** Not in file ***");
  EXPECT_EQ(after_missing<BillingCategoryFile>("100"), "100** Not a billing category");
  EXPECT_EQ(after_missing<JobFile>("ACME0001"), fitted("ACME0001", 55) + "*** Not in Job file ***");
  EXPECT_EQ(after_missing<ClientFile>("ACME"), "ACME*** Not in file ***");
  EXPECT_EQ(after_missing<TaskFile>("ACME0001100"), "ACME0001100");
  EXPECT_EQ(after_missing<TicketFile>("ACME0001"), "ACME0001");
}

TEST_F(DataFiles, WriteNoTextWhenAScanEnds) {
  agency.put(client_record::file, "ACMEAcme Tools");
  ClientFile clients(files);
  clients.open();
  EXPECT_TRUE(clients.read_from("AB"));
  // The key comes from the very buffer that the look-up fills. AB sorts before ACME, so the scan
  // began at the only client and the next read finds the end. The record must then still hold that
  // client, without a not-found text.
  EXPECT_TRUE(clients.look_up(clients[client_record::client_code]));
  EXPECT_FALSE(clients.read(file_op_read_next));
  EXPECT_EQ(clients.record().text(), fitted("ACMEAcme Tools", 302));
}

TEST_F(DataFiles, KeepOneControlRecordWhateverItsKeyFieldHeld) {
  ControlFile control(files);
  control.open();
  control.record().assign("HLD");
  EXPECT_EQ(control.access(file_op_add), file_status_ok);
  control.record().set(control_record::record_key, "Y");
  // The first record was added with a blank key field and filed under X. A second one with key Y
  // is still a duplicate, because the key is set to X whatever the field holds.
  EXPECT_EQ(control.access(file_op_add), file_status_duplicate);
  EXPECT_THAT(agency.records(control_record::file), ElementsAre(fitted("HLD", 55) + "X"));
}

TEST_F(DataFiles, ThatAreDeclaredAbsentAnswerEverythingWithoutTheDatabase) {
  std::filesystem::remove(agency.directory() / "havrel.db");
  agency.options.module_files_absent = true;
  agency.options.estimating = EstimatingModule::absent;
  const auto check = [](DataFile&& file) {
    for (const FileOp function_code : {file_op_open, file_op_add, file_op_read_next}) {
      EXPECT_EQ(file.access(function_code), file_status_ok) << file.definition().name;
    }
    // Requests report success, but read must return false, or a loop that reads until the end
    // would go on forever.
    EXPECT_FALSE(file.read(file_op_read_next)) << "a scan would never end";
  };
  check(TaskFile(files));
  check(ControlFile(files));
  check(TicketFile(files));
  check(EstimateFile(files));
  // Clients belong to no optional module, so opening them still needs the database.
  EXPECT_THROW(ClientFile(files).open(), ProgramError);
}

TEST_F(DataFiles, NameTheFileAndTheRequestInAnErrorThatDoesNotNameItsOwn) {
  FakeClock clock;
  clock.tick = std::chrono::milliseconds(0);
  FileGateway noticing{agency.data_path(),
                       agency.options,
                       {clock, lock_patience, [](LongWait wait) {
                          if (wait == LongWait::begun) {
                            throw ProgramError(ErrorNumber::io_error, "", "the terminal", "show");
                          }
                        }}};
  ClientFile clients(noticing);
  clients.open();
  Database other(database_path(agency.data_path()), {agency.clock});
  // The exclusive lock makes the look-up wait, and the gateway's notice of a long wait throws.
  // That error names its own place, which must survive instead of being replaced by CLIENT and the
  // request.
  other.execute("BEGIN EXCLUSIVE");
  try {
    clients.look_up("ACME");
    ADD_FAILURE() << "the look-up waited in vain";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.file_name, "the terminal");
    EXPECT_EQ(error.function, "show");
  }
  other.roll_back();

  std::filesystem::remove(agency.directory() / "havrel.db");
  try {
    ClientFile(files).open();
    ADD_FAILURE() << "a file was opened without the database";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.file_name, "CLIENT");
    EXPECT_EQ(error.function, "0 (open)");
  }
}

TEST(RecordLengths, AreThoseThatTheOtherModulesRelyOn) {
  std::string lengths;
  for (const FileDefinition* file : all_data_files) {
    lengths += std::string(file->name) + '=' + std::to_string(file->record_length) + ' ';
  }
  // Ties each record's length to its file, in the order of the list. A changed field width in the
  // schema fails here.
  EXPECT_EQ(lengths,
            "PRDEPT=31 KQCTL=56 EMPLOYEE=88 KQMASTER=64 KQSTCODE=64 BILLCAT=136 JOB=292 CLIENT=302 "
            "KQICK=2309 YWMASTER=858 ");
}

}  // namespace
}  // namespace havrel::testing
