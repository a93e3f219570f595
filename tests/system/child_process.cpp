#include "system/child_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

#include "support/temporary_directory.h"

namespace havrel::testing {

std::filesystem::path built_program(const std::string& name) {
  return std::filesystem::path(HAVREL_BUILD_DIR) / "bin" / name;
}

void become(const Command& command) {
  for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
  std::vector<char*> arguments;
  for (const std::string& argument : command) {
    arguments.push_back(const_cast<char*>(argument.c_str()));
  }
  arguments.push_back(nullptr);
  execv(arguments.front(), arguments.data());
  _exit(127);
}

int exit_status_of(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

Outcome run_command(const Command& command) {
  const TemporaryDirectory directory;
  const auto output = directory.path() / "output";
  const auto errors = directory.path() / "errors";
  const pid_t child = fork();
  if (child == 0) {
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(creat(output.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(errors.c_str(), 0600), STDERR_FILENO);
    become(command);
  }
  const int status = exit_status_of(child);
  return {status, read_file(output), read_file(errors)};
}

std::string output_of(const Command& command) {
  const Outcome outcome = run_command(command);
  if (outcome.status != 0) throw std::runtime_error(command.front() + " failed: " + outcome.errors);
  return outcome.output;
}

}  // namespace havrel::testing
