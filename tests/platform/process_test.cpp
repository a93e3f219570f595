/*
 * Checks against the real operating system which program names SystemProcess agrees to start and
 * how far it raises its limit of open files.
 */
#include "platform/process.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include "support/errors.h"

namespace havrel::testing {
namespace {

using namespace std::string_literals;

TEST(Processes, StartOnlyABareNameFromTheirOwnDirectory) {
  SystemProcess process;
  // The s suffix keeps the NUL inside the next to last name but one as part of the string, where a
  // plain C string would end at PRQMENU.
  for (const std::string& name :
       {""s, "/bin/false"s, "../bin/havrel"s, "A B"s, "A;B"s, "."s, "PRQMENU\0x"s, "\x90"s}) {
    EXPECT_EQ(error_from([&] { process.start_program(name, ""); }), 64) << name;
  }
  // It is on the search path, but not beside this executable.
  EXPECT_EQ(error_from([&] { process.start_program("false", ""); }), 76);
}

TEST(ProcessesDeathTest, RaiseTheirOpenFileLimitAsFarAsTheyMay) {
  const auto ask_under_a_low_limit = [] {
    // Soft limit 20, hard limit 40: a request for 40 has to raise the soft one, and 41 has to be
    // refused. EXPECT_EXIT runs this in a child process, so the test program keeps its own limits.
    rlimit limit{20, 40};
    setrlimit(RLIMIT_NOFILE, &limit);
    const bool granted = SystemProcess().can_open_files(40);
    getrlimit(RLIMIT_NOFILE, &limit);
    std::_Exit(granted && limit.rlim_cur == 40 && !SystemProcess().can_open_files(41) ? 0 : 1);
  };
  EXPECT_EXIT(ask_under_a_low_limit(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace havrel::testing
