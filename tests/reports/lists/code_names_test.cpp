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

TEST_F(CodeNamesOfAFile, GoOnLookingUpPastAllTheyKeepAndKeepEachNameInPlace) {
  constexpr int count = 5000;
  const auto code = [](int number) { return right_aligned(std::to_string(number), 4, '0'); };
  agency.at_once([&] {
    for (int number = 0; number < count; ++number) {
      agency.put(client_record::file, code(number) + "Client " + std::to_string(number));
    }
  });
  const std::string_view first = names.name_of(code(0));
  for (int round = 0; round < 2; ++round) {
    for (int number = 0; number < count; ++number) {
      ASSERT_EQ(name(code(number)), "Client " + std::to_string(number));
    }
  }
  EXPECT_EQ(trim_trailing_blanks(first), "Client 0");
}

}  // namespace
}  // namespace havrel::testing
