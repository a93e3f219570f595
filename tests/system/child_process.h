#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace havrel::testing {

/// An executable's path and its arguments.
using Command = std::vector<std::string>;

/// One of the executables in the build tree.
std::filesystem::path built_program(const std::string& name);

/// Replaces a forked child by `command`, with signals as a login would leave them.
[[noreturn]] void become(const Command& command);

/// Waits for a child. The answer is a shell's: its exit code, or 128 and the signal that ended it.
int exit_status_of(pid_t child);

struct Outcome {
  int status = 0;
  std::string output;
  std::string errors;
};

/// Runs `command` to its end without a terminal.
Outcome run_command(const Command& command);

/// The same for a command that has to succeed.
std::string output_of(const Command& command);

}  // namespace havrel::testing
