#include "reports/lists/code_names.h"

#include "runtime/text.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

class CodeNamesOfAFile : public ::testing::Test {
 protected:
  void SetUp() override { clients.open(); }

  std::string name(std::string_view code) {
    return std::string(trim_trailing_blanks(names.name_of(code)));
  }

  Agency agency;
  FileGateway files{agency.data_path(), agency.options, {agency.clock}};
  ClientFile clients{files};
  CodeNames names{files, clients};
};

TEST_F(CodeNamesOfAFile, AreTheFilesOwnAndFollowWhatAnotherStationSaves) {
  agency.put(client_record::file, "ACMEAcme Tools");
  EXPECT_EQ(name("ACME"), "Acme Tools");
  EXPECT_EQ(name("BOLT"), "*** Not in file ***");

  files.release_locks();
  agency.put(client_record::file, "ACMEAcme Hardware");
  agency.put(client_record::file, "BOLTBolt & Nut");
  EXPECT_EQ(name("ACME"), "Acme Hardware");
  EXPECT_EQ(name("BOLT"), "Bolt & Nut");
}

}  // namespace
}  // namespace havrel::testing
