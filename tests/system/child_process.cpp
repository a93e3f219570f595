/*
 * Starts executables as child processes and collects how they end. `become` turns an already
 * forked child into the command, while `spawn` creates the child itself, with streams set up by
 * `ChildStreams`. `run_command` builds on `spawn` and `exit_status_of` to capture output through
 * temporary files, and `output_of` adds that failure is an exception.
 */
#include "system/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <system_error>

#include "support/temporary_directory.h"

namespace havrel::testing {

std::filesystem::path built_program(const std::string& name) {
  return std::filesystem::path(HAVREL_BUILD_DIR) / "bin" / name;
}

namespace {

/// The strings as a C array, as `exec` takes its arguments and environment.
std::vector<char*> pointers_to(const std::vector<std::string>& strings) {
  // These pointers lead into the caller's strings, which must outlive the array and stay
  // unchanged.
  std::vector<char*> pointers;
  for (const std::string& string : strings) pointers.push_back(const_cast<char*>(string.c_str()));
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

void become(const Command& command) {
  // Ignored signals stay ignored across `exec`, so they have to be reset here. SIGKILL and SIGSTOP
  // cannot be set; those calls fail without effect.
  for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
  const std::vector<char*> arguments = pointers_to(command);
  execv(arguments.front(), arguments.data());
  // Reached only if `execv` failed. 127 is a shell's status for a command not found, and `_exit`
  // skips the exit handlers and buffers inherited from the parent.
  _exit(127);
}

ChildStreams::ChildStreams() { posix_spawn_file_actions_init(&actions_); }

ChildStreams::~ChildStreams() { posix_spawn_file_actions_destroy(&actions_); }

void ChildStreams::open(int stream, const std::filesystem::path& path, int flags) {
  posix_spawn_file_actions_addopen(&actions_, stream, path.c_str(), flags, 0600);
}

// The actions run in the order they were added, so `stream` gets whatever `other` leads to at that
// point; open `other` first.
void ChildStreams::same_as(int stream, int other) {
  posix_spawn_file_actions_adddup2(&actions_, other, stream);
}

pid_t spawn(const Command& command, const ChildStreams& streams,
            const std::optional<std::vector<std::string>>& environment, bool own_session) {
  const std::vector<char*> arguments = pointers_to(command);
  const std::vector<char*> variables =
      environment ? pointers_to(*environment) : std::vector<char*>{};

  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t signals;
  sigfillset(&signals);
  posix_spawnattr_setsigdefault(&attributes, &signals);
  // The same set is used twice: full, for the signals to reset, and now empty, for a mask that
  // blocks none.
  sigemptyset(&signals);
  posix_spawnattr_setsigmask(&attributes, &signals);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK |
                                            (own_session ? POSIX_SPAWN_SETSID : 0));
  pid_t child = -1;
  // `posix_spawn` returns the error number instead of setting `errno`, so `failure` goes straight
  // into the exception.
  const int failure = posix_spawn(&child, arguments.front(), streams.actions(), &attributes,
                                  arguments.data(), environment ? variables.data() : environ);
  posix_spawnattr_destroy(&attributes);
  if (failure != 0) {
    throw std::system_error(failure, std::generic_category(), "cannot start " + command.front());
  }
  return child;
}

int exit_status_of(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by SIGTERM, signal 15, gives 143.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Outcome run_command(const Command& command) {
  const TemporaryDirectory directory;
  const auto output = directory.path() / "output";
  const auto errors = directory.path() / "errors";
  ChildStreams streams;
  streams.open(STDIN_FILENO, "/dev/null", O_RDONLY);
  // With files instead of pipes, the child can write any amount while this process only waits;
  // they are read once it has ended.
  streams.open(STDOUT_FILENO, output, O_WRONLY | O_CREAT | O_TRUNC);
  streams.open(STDERR_FILENO, errors, O_WRONLY | O_CREAT | O_TRUNC);
  const int status = exit_status_of(spawn(command, streams, std::nullopt, false));
  return {status, read_file(output), read_file(errors)};
}

std::string output_of(const Command& command) {
  const Outcome outcome = run_command(command);
  if (outcome.status != 0) throw std::runtime_error(command.front() + " failed: " + outcome.errors);
  return outcome.output;
}

}  // namespace havrel::testing
