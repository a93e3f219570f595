#include "platform/print_command.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <vector>

#include "platform/print_copy.h"
#include "platform/program_error.h"

namespace havrel {
namespace {

ProgramError failure(const std::string& why, const std::filesystem::path& file) {
  return ProgramError(ErrorNumber::device_fault, why, file, "print");
}

/// What a command writes to its standard error, kept in memory: unlike a pipe it never fills up,
/// and a program that the command leaves running cannot hold up the report.
class ErrorStream {
 public:
  ErrorStream() : number_(memfd_create("print command errors", MFD_CLOEXEC)) {}
  ErrorStream(const ErrorStream&) = delete;
  ~ErrorStream() {
    if (number_ >= 0) close(number_);
  }

  /// Standard error itself goes nowhere if no memory could be had for it.
  void add_to(posix_spawn_file_actions_t& files) const {
    if (number_ >= 0) {
      posix_spawn_file_actions_adddup2(&files, number_, STDERR_FILENO);
    } else {
      posix_spawn_file_actions_addopen(&files, STDERR_FILENO, "/dev/null", O_RDWR, 0);
    }
  }

  /// The first that is not blank, without a control character that the screen would obey.
  std::string first_line() const {
    std::string text(4096, '\0');
    const ssize_t count = number_ < 0 ? 0 : pread(number_, text.data(), text.size(), 0);
    text.resize(std::max<ssize_t>(count, 0));
    std::ranges::replace_if(
        text, [](char c) { return c >= '\0' && c < ' ' && c != '\n'; }, ' ');
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      if (line.find_first_not_of(' ') != std::string::npos) return line;
    }
    return "";
  }

 private:
  int number_;
};

std::vector<std::string> words_of(const std::string& command, const std::filesystem::path& file) {
  std::vector<std::string> words;
  std::istringstream text(command);
  while (!(text >> std::ws).eof()) {
    if (!(text >> std::quoted(words.emplace_back()))) {
      throw failure("print_command: a quotation mark is never closed", file);
    }
  }
  return words;
}

/// Returns 0 or an `errno` value. In a session of its own the child cannot even open /dev/tty.
int spawn_off_the_terminal(pid_t& child, std::vector<std::string>& words,
                           const ErrorStream& errors) {
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (const int stream : {STDIN_FILENO, STDOUT_FILENO}) {
    posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
  }
  errors.add_to(files);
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
  const PrintCopy handed(file);
  // An absolute path cannot be mistaken for an option.
  words.push_back(std::filesystem::absolute(handed.path()));

  const ErrorStream errors;
  pid_t child = 0;
  if (const int error = spawn_off_the_terminal(child, words, errors)) {
    throw failure(words[0] + ": " + (error == ENOENT ? "not found" : std::strerror(error)), file);
  }
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) throw failure(words[0] + ": " + std::strerror(errno), file);
  }
  if (status == 0) return;
  if (std::string line = errors.first_line(); !line.empty()) throw failure(line, file);
  throw failure(
      words[0] + (WIFEXITED(status) ? ": exit status " + std::to_string(WEXITSTATUS(status))
                                    : ": ended by signal " + std::to_string(WTERMSIG(status))),
      file);
}

}  // namespace havrel
