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

TEST_F(CodeNamesOfAFile, FindEachNameAgainAsTheyGrow) {
  constexpr int count = 1000;
  const auto code = [](int number) { return right_aligned(std::to_string(number), 4, '0'); };
  agency.at_once([&] {
    for (int number = 0; number < count; ++number) {
      agency.put(client_record::file, code(number) + "Client " + std::to_string(number));
    }
  });
  for (int round = 0; round < 2; ++round) {
    for (int number = 0; number < count; ++number) {
      ASSERT_EQ(name(code(number)), "Client " + std::to_string(number)) << round;
    }
  }
  // Only the key's width of a code counts; a code and name too long to keep are looked up each
  // time.
  const std::string long_code = code(7) + std::string(40, 'x');
  EXPECT_EQ(name(long_code), "Client 7");
  EXPECT_EQ(name(long_code), "Client 7");
}

}  // namespace
}  // namespace havrel::testing
