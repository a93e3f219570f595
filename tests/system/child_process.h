#pragma once

#include <spawn.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace havrel::testing {

/// An executable's path and its arguments.
using Command = std::vector<std::string>;

/// One of the executables in the build tree.
std::filesystem::path built_program(const std::string& name);

/// Replaces a forked child by `command`, with signals as a login would leave them.
[[noreturn]] void become(const Command& command);

/// Where the standard streams of a child to be spawned lead.
class ChildStreams {
 public:
  ChildStreams();
  ChildStreams(const ChildStreams&) = delete;
  ChildStreams& operator=(const ChildStreams&) = delete;
  ~ChildStreams();

  void open(int stream, const std::filesystem::path& path, int flags);
  void same_as(int stream, int other);

  const posix_spawn_file_actions_t* actions() const { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
};

/// Starts `command` with signals as a login would leave them, and with `environment` as its whole
/// environment, or this process's. It starts without a copy of this process's memory map, which
/// in a benchmark that has made a large agency would add milliseconds to every program that it
/// times. In a session of its own, the first terminal that it opens becomes its controlling
/// terminal.
pid_t spawn(const Command& command, const ChildStreams& streams,
            const std::optional<std::vector<std::string>>& environment, bool own_session);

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
