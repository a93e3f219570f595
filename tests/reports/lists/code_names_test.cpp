/*
 * Checks the names that CodeNames finds for the codes of a single file, which it is given when
 * built, so that a lookup needs the code alone. The agency writes to the same data as another
 * station, and the tests compare answers before and after such saves, over many codes and while
 * the database is held by someone else.
 */
#include "reports/lists/code_names.h"

#include "platform/program_error.h"
#include "runtime/data_schema.h"
#include "runtime/text.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

class CodeNamesOfAFile : public ::testing::Test {
 protected:
  void SetUp() override { clients.open(); }

  // Drops the blanks that fill the name up, so that tests can compare plain text.
  std::string name(std::string_view code) {
    return std::string(trim_trailing_blanks(names.name_of(code)));
  }

  // Each member is built from the one above it, so their order has to stay.
  Agency agency;
  FileGateway files{agency.data_path(), agency.options, {agency.clock}};
  ClientFile clients{files};
  CodeNames names{clients};
};

TEST_F(CodeNamesOfAFile, AreTheFilesOwnAndFollowWhatAnotherStationSaves) {
  agency.put(client_record::file, "ACMEAcme Tools");
  EXPECT_EQ(name("ACME"), "Acme Tools");
  EXPECT_EQ(name("BOLT"), "*** Not in file ***");

  // Both answers above, the name of ACME and the missing BOLT, have to give way to what is saved
  // next.
  files.release_locks();
  agency.put(client_record::file, "ACMEAcme Hardware");
  agency.put(client_record::file, "BOLTBolt & Nut");
  EXPECT_EQ(name("ACME"), "Acme Hardware");
  EXPECT_EQ(name("BOLT"), "Bolt & Nut");
}

TEST_F(CodeNamesOfAFile, FindEachNameAgainAsTheyGrow) {
  constexpr int count = 1000;
  const auto code = [](int number) { return right_aligned(std::to_string(number), 4, '0'); };
  agency.at_once([&] {
    for (int number = 0; number < count; ++number) {
      agency.put(client_record::file, code(number) + "Client " + std::to_string(number));
    }
  });
  // The first round meets all 1000 codes, from 0000 to 0999; the second shows that none was lost
  // or mixed up as later ones were added.
  for (int round = 0; round < 2; ++round) {
    for (int number = 0; number < count; ++number) {
      ASSERT_EQ(name(code(number)), "Client " + std::to_string(number)) << round;
    }
  }
}

TEST_F(CodeNamesOfAFile, NameTheFileWhenTheyCannotReadIt) {
  using namespace std::chrono_literals;
  FileGateway impatient{agency.data_path(), agency.options, {agency.clock, 50ms}};
  ClientFile impatient_clients(impatient);
  impatient_clients.open();
  CodeNames impatient_names(impatient_clients);
  impatient.release_locks();

  Database other_program(database_path(agency.data_path()), {agency.clock});
  // Held until this connection is destroyed at the end of the test, so the lookup runs out of its
  // 50 ms.
  other_program.execute("BEGIN EXCLUSIVE");
  try {
    impatient_names.name_of("ACME");
    ADD_FAILURE() << "no error";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number, ErrorNumber::file_busy);
    EXPECT_EQ(error.file_name, "CLIENT");
    EXPECT_EQ(error.function, describe(file_op_read_key));
  }
}

}  // namespace
}  // namespace havrel::testing
