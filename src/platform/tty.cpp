#include "platform/tty.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <utility>

#include "platform/end_requests.h"

namespace havrel {
namespace {

constexpr std::array ending_signals{SIGHUP,  SIGINT,  SIGQUIT, SIGTERM, SIGPIPE,
                                    SIGALRM, SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ,
                                    SIGABRT, SIGSEGV, SIGBUS,  SIGFPE,  SIGILL};
constexpr std::array disturbing_signals{SIGWINCH, SIGCONT};

/// A signal handler can be handed nothing, so what it needs has to be global.
struct {
  termios ordinary_mode{};
  termios raw_mode{};
  std::string_view farewell;
  std::array<struct sigaction, NSIG> earlier_actions{};
  volatile std::sig_atomic_t disturbed = 0;
  /// The flags of the line's output while a write is made not to wait; -1 at other times.
  volatile std::sig_atomic_t output_flags = -1;
} line;

/// At once and without flushing, so that keys typed ahead are kept.
void set_mode(const termios& mode) { tcsetattr(STDIN_FILENO, TCSANOW, &mode); }

void put_back_and_end(int signal) {
  // A terminal that has stopped reading must not keep the program alive.
  constexpr int patience_ms = 100;
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  if (poll(&output, 1, patience_ms) > 0) {
    [[maybe_unused]] const auto sent =
        write(STDOUT_FILENO, line.farewell.data(), line.farewell.size());
  }
  set_mode(line.ordinary_mode);
  // The shell shares the line, and would find its reads failing.
  if (line.output_flags >= 0) fcntl(STDOUT_FILENO, F_SETFL, static_cast<int>(line.output_flags));
  sigaction(signal, &line.earlier_actions[signal], nullptr);
  raise(signal);
}

/// Writes what the terminal has room for now; -1 with EAGAIN if that is nothing.
ssize_t write_without_waiting(std::string_view bytes) {
  const int flags = fcntl(STDOUT_FILENO, F_GETFL);
  line.output_flags = flags;
  if (flags < 0 || fcntl(STDOUT_FILENO, F_SETFL, flags | O_NONBLOCK) != 0) {
    line.output_flags = -1;
    errno = EAGAIN;
    return -1;
  }
  const ssize_t sent = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
  const int error = errno;
  fcntl(STDOUT_FILENO, F_SETFL, flags);
  line.output_flags = -1;
  errno = error;
  return sent;
}

void note_disturbance(int /*signal*/) { line.disturbed = 1; }

void catch_unless_ignored(int signal, void (*handler)(int)) {
  sigaction(signal, nullptr, &line.earlier_actions[signal]);
  if (line.earlier_actions[signal].sa_handler == SIG_IGN) return;
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void stop_catching(int signal) { sigaction(signal, &line.earlier_actions[signal], nullptr); }

/// Nothing is unwound: no code may go on as if the operator had answered.
[[noreturn]] void hang_up() {
  const EndRequestsLetThrough let_through;
  raise(SIGHUP);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

Tty::Tty(std::string farewell) : farewell_(std::move(farewell)) {
  if (tcgetattr(STDIN_FILENO, &line.ordinary_mode) != 0) hang_up();
  line.farewell = farewell_;
  for (const int signal : ending_signals) catch_unless_ignored(signal, put_back_and_end);
  for (const int signal : disturbing_signals) catch_unless_ignored(signal, note_disturbance);

  // Ctrl-C and Ctrl-S become plain keys: a slip must not drop a half-entered record or freeze it.
  line.raw_mode = line.ordinary_mode;
  line.raw_mode.c_iflag &= ~(ICRNL | INLCR | IGNCR | ISTRIP | IXON);
  line.raw_mode.c_lflag &= ~(ICANON | ECHO | ISIG | IEXTEN);
  line.raw_mode.c_cc[VMIN] = 1;
  line.raw_mode.c_cc[VTIME] = 0;
  set_mode(line.raw_mode);
}

Tty::~Tty() {
  set_mode(line.ordinary_mode);
  for (const int signal : ending_signals) stop_catching(signal);
  for (const int signal : disturbing_signals) stop_catching(signal);
}

std::optional<Size> Tty::size() const {
  winsize window{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) != 0 || window.ws_row == 0 || window.ws_col == 0) {
    return std::nullopt;
  }
  return Size{window.ws_row, window.ws_col};
}

void Tty::write(std::string_view bytes) {
  pending_ += bytes;
  send_pending(true);
}

void Tty::write_at_once(std::string_view bytes) {
  pending_ += bytes;
  send_pending(false);
}

void Tty::send_pending(bool may_wait) {
  pollfd output{STDOUT_FILENO, POLLOUT, 0};
  while (!pending_.empty()) {
    // Requests to end are let through only while the terminal takes nothing: one that has stopped
    // reading must not make the program deaf to them, and a screen that goes out at once must not
    // let one in between a deletion and the line that lists it.
    while (poll(&output, 1, 0) == 0) {
      if (!may_wait) return;
      const EndRequestsLetThrough let_through;
      poll(&output, 1, -1);
    }
    const ssize_t sent = may_wait ? ::write(STDOUT_FILENO, pending_.data(), pending_.size())
                                  : write_without_waiting(pending_);
    if (sent >= 0) {
      pending_.erase(0, sent);
    } else if (errno == EAGAIN) {
      if (!may_wait) return;
    } else if (errno != EINTR) {
      // The terminal is gone. What it no longer shows is lost to nobody, and the hang-up that came
      // with it ends the program once the deletion in hand is listed; the next read, if not.
      pending_.clear();
    }
  }
}

bool Tty::has_input(std::chrono::milliseconds patience) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = -1;
  while (ready < 0) ready = poll(&input, 1, static_cast<int>(patience.count()));
  return ready > 0;
}

Tty::Event Tty::wait(std::optional<std::chrono::milliseconds> patience) {
  const auto ms = patience.value_or(std::chrono::milliseconds(0)).count();
  const timespec limit{ms / 1000, ms % 1000 * 1'000'000};
  send_pending(true);
  const EndRequestsLetThrough let_through;

  // Held back until the wait has begun, or one that came just after the test would be slept on.
  sigset_t held;
  sigset_t usual;
  sigemptyset(&held);
  for (const int signal : disturbing_signals) sigaddset(&held, signal);
  sigprocmask(SIG_BLOCK, &held, &usual);
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready = -1;
  while (ready < 0 && line.disturbed == 0) {
    ready = ppoll(&input, 1, patience ? &limit : nullptr, &usual);
  }
  sigprocmask(SIG_SETMASK, &usual, nullptr);

  if (ready >= 0) return ready > 0 ? Event::input : Event::timeout;
  line.disturbed = 0;
  // A shell resets the line while a program is stopped.
  set_mode(line.raw_mode);
  return Event::disturbed;
}

char Tty::read_byte() {
  char byte = 0;
  if (read(STDIN_FILENO, &byte, 1) != 1) hang_up();
  return byte;
}

std::optional<char> Tty::read_byte_at_once() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  char byte = 0;
  if (poll(&input, 1, 0) <= 0 || (input.revents & POLLIN) == 0) return std::nullopt;
  if (read(STDIN_FILENO, &byte, 1) != 1) return std::nullopt;
  return byte;
}

}  // namespace havrel
