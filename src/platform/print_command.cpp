#include "platform/print_command.h"

#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <ctime>
#include <iomanip>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/end_requests.h"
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

/// Returns 0 or an `errno` value. In a session of its own the child cannot even open /dev/tty; it
/// starts with the signals held back that `signals_held` holds.
int spawn_off_the_terminal(pid_t& child, std::vector<std::string>& words, const ErrorStream& errors,
                           const sigset_t& signals_held) {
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
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setsigmask(&attributes, &signals_held);

  const int error =
      posix_spawnp(&child, arguments[0], &files, &attributes, arguments.data(), environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&files);
  return error;
}

/// The signals blocked now that were not in `before`.
sigset_t blocked_since(const sigset_t& before) {
  sigset_t now;
  pthread_sigmask(SIG_BLOCK, nullptr, &now);
  for (int signal = 1; signal < NSIG; ++signal) {
    if (sigismember(&before, signal) == 1) sigdelset(&now, signal);
  }
  return now;
}

/// The status of `child` once it ends; or nothing, at once, when one of `requests` to end the
/// program comes first, which is then left pending.
std::optional<int> status_of(pid_t child, const sigset_t& requests,
                             const std::filesystem::path& file, const std::string& program) {
  for (;;) {
    int status = 0;
    const pid_t ended = waitpid(child, &status, WNOHANG);
    if (ended == child) return status;
    if (ended < 0 && errno != EINTR) throw failure(program + ": " + std::strerror(errno), file);
    constexpr timespec tick{0, 10'000'000};
    const int request = sigtimedwait(&requests, nullptr, &tick);
    struct sigaction action {};
    if (request > 0 && sigaction(request, nullptr, &action) == 0 && action.sa_handler != SIG_IGN) {
      raise(request);
      return std::nullopt;
    }
  }
}

}  // namespace

void run_print_command(const std::string& command, const std::filesystem::path& file) {
  std::vector<std::string> words = words_of(command, file);
  if (words.empty()) return;
  // A request to end the program waits while the copy stands, and goes through once it is gone.
  sigset_t ordinary;
  pthread_sigmask(SIG_BLOCK, nullptr, &ordinary);
  const EndRequestsHeld held;
  const sigset_t requests = blocked_since(ordinary);
  const PrintCopy handed(file);
  // An absolute path cannot be mistaken for an option.
  words.push_back(std::filesystem::absolute(handed.path()));

  const ErrorStream errors;
  pid_t child = 0;
  if (const int error = spawn_off_the_terminal(child, words, errors, ordinary)) {
    throw failure(words[0] + ": " + (error == ENOENT ? "not found" : std::strerror(error)), file);
  }
  const std::optional<int> ended = status_of(child, requests, file, words[0]);
  // The request to end takes effect as `held` goes, after the copy.
  if (!ended) return;
  const int status = *ended;
  if (status == 0) return;
  if (std::string line = errors.first_line(); !line.empty()) throw failure(line, file);
  throw failure(
      words[0] + (WIFEXITED(status) ? ": exit status " + std::to_string(WEXITSTATUS(status))
                                    : ": ended by signal " + std::to_string(WTERMSIG(status))),
      file);
}

}  // namespace havrel
