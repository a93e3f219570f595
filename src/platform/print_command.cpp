#include "platform/print_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <vector>

#include "platform/program_error.h"

namespace havrel {
namespace {

ProgramError failure(const std::string& what, const std::string& why,
                     const std::filesystem::path& file) {
  return ProgramError(ErrorNumber::device_fault, what + ": " + why, file, "print");
}

std::vector<std::string> words_of(const std::string& command, const std::filesystem::path& file) {
  std::vector<std::string> words;
  std::istringstream text(command);
  while (!(text >> std::ws).eof()) {
    if (!(text >> std::quoted(words.emplace_back()))) {
      throw failure(command, "a quotation mark is never closed", file);
    }
  }
  return words;
}

/// Returns 0 or an `errno` value. In a session of its own the child cannot even open /dev/tty.
int spawn_off_the_terminal(pid_t& child, std::vector<std::string>& words) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

  const int error =
      posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

}  // namespace

void run_print_command(const std::string& command, const std::filesystem::path& file) {
  std::vector<std::string> words = words_of(command, file);
  if (words.empty()) return;
  // An absolute path cannot be mistaken for an option.
  words.push_back(std::filesystem::absolute(file));

  pid_t child = 0;
  if (const int error = spawn_off_the_terminal(child, words)) {
    throw failure(words[0], std::strerror(error), file);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw failure(words[0], std::strerror(errno), file);
  }
  if (status != 0) throw failure(words[0], "the command failed", file);
}

}  // namespace havrel
