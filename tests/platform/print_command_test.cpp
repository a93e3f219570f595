#include "platform/print_command.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include "support/temporary_directory.h"

namespace havrel::testing {
namespace {

namespace fs = std::filesystem;

/// Whether the process `pid` holds `signal` back, as its status in /proc says.
bool holds_back(const std::string& pid, int signal) {
  std::ifstream status("/proc/" + pid + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("SigBlk:")) {
      return ((std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1U) != 0;
    }
  }
  ADD_FAILURE() << "no process " << pid;
  return false;
}

/// A process that prints `printout` with a command that, once it runs, writes its process id to
/// `directory`/command and sleeps; its copies of printouts go to `temporary`.
pid_t start_printing(const fs::path& directory, const fs::path& printout,
                     const fs::path& temporary) {
  const pid_t program = fork();
  if (program != 0) return program;
  setenv("TMPDIR", temporary.c_str(), 1);
  try {
    run_print_command("sh -c \"cd " + directory.string() +
                          " && echo $$ >pid && mv pid command && exec sleep 60\"",
                      printout);
  } catch (...) {
  }
  _exit(0);
}

/// The process id of the command that `directory`/command names, once it is there.
std::string command_started_in(const fs::path& directory) {
  const fs::path named = directory / "command";
  for (int tries = 0; tries < 1000 && !fs::exists(named); ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::string pid = read_file(named);
  pid.pop_back();
  return pid;
}

TEST(PrintCommand, AProgramEndedWhileTheCommandRunsLeavesNoCopyOfThePrintoutBehind) {
  for (const int signal : {SIGHUP, SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    const TemporaryDirectory directory;
    const fs::path printout = directory.path() / "20260317-140509-1.txt";
    write_file(printout, "page 1\n\f\n");
    const fs::path temporary = directory.path() / "tmp";
    fs::create_directory(temporary);

    const pid_t program = start_printing(directory.path(), printout, temporary);
    ASSERT_GE(program, 0);
    const std::string command = command_started_in(directory.path());
    ASSERT_FALSE(fs::is_empty(temporary)) << "the command was handed the printout itself";
    // The command itself can be ended as usual.
    EXPECT_FALSE(holds_back(command, signal));

    ASSERT_EQ(kill(program, signal), 0);
    int status = 0;
    ASSERT_EQ(waitpid(program, &status, 0), program);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_TRUE(fs::is_empty(temporary));
    kill(std::stoi(command), SIGKILL);
  }
}

}  // namespace
}  // namespace havrel::testing
