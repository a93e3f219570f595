/*
 * Runs a program on a pseudo-terminal and feeds what it writes to a libvterm emulator, so that
 * tests can look at the screen. Output moves only during a wait: wait_until() calls take_output(),
 * which fills `received_` and the emulator, and the screen queries show the state as of the last
 * wait. Keys go the other way, from type() through bytes_of() to send(). The child's exit status
 * is collected once, by wait_for_exit() or else by the destructor.
 */
#include "system/pseudo_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/code_page.h"
#include "support/keys.h"

namespace havrel::testing {
namespace {

winsize window_of(Size size) {
  return {static_cast<unsigned short>(size.rows), static_cast<unsigned short>(size.columns), 0, 0};
}

// The sequences are listed without their leading escape, so F5 gives an escape and "[15~". A key
// that is not listed is sent as its character in UTF-8.
std::string bytes_of(Key key) {
  static const std::vector<std::pair<Key, std::string>> sequences{
      {function_key(1), "OP"},
      {function_key(2), "OQ"},
      {function_key(3), "OR"},
      {function_key(4), "OS"},
      {function_key(5), "[15~"},
      {function_key(6), "[17~"},
      {function_key(7), "[18~"},
      {function_key(8), "[19~"},
      {function_key(9), "[20~"},
      {function_key(10), "[21~"},
      {up_key, "[A"},
      {down_key, "[B"},
      {right_key, "[C"},
      {left_key, "[D"},
      {home_key, "[H"},
      {end_key, "[F"},
      {insert_key, "[2~"},
      {delete_key, "[3~"},
      {page_up_key, "[5~"},
      {page_down_key, "[6~"},
      {shift_tab_key, "[Z"},
      {alt_f3_key, "[1;3R"},
      {alt_c_key, "c"},
      {alt_d_key, "d"},
  };
  for (const auto& [known, sequence] : sequences) {
    if (known == key) return '\x1B' + sequence;
  }
  std::string bytes;
  append_as_utf8(bytes, {&key.character, 1});
  return bytes;
}

/// The length of `bytes` without a last character that may be incomplete, which the emulator would
/// garble if it came in two pieces.
std::size_t whole_characters(std::string_view bytes) {
  // A lead byte at the very end lacks all that follows it, and one of 0xE0 or more just before the
  // end lacks its third byte. Thus E2 and E2 94 are held back, while C3 A9 is whole because C3 is
  // below 0xE0. This covers characters of up to three bytes.
  for (std::size_t back = 1; back <= 2 && back <= bytes.size(); ++back) {
    const auto byte = static_cast<unsigned char>(bytes[bytes.size() - back]);
    if (byte >= (back == 1 ? 0xC0 : 0xE0)) return bytes.size() - back;
  }
  return bytes.size();
}

}  // namespace

PseudoTerminal::PseudoTerminal(const Command& command, Size size, const std::string& type,
                               const std::string& locale) {
  const winsize window = window_of(size);
  if (openpty(&master_, &slave_, nullptr, nullptr, &window) != 0) {
    throw std::runtime_error("no pseudo-terminal is to be had");
  }
  // The child must not inherit the master: while it held a copy, closing ours would not hang up
  // its line.
  for (const int end : {master_, slave_}) fcntl(end, F_SETFD, FD_CLOEXEC);
  tcgetattr(slave_, &first_mode_);
  // The destructor does not run for an object whose constructor throws, so both ends are closed
  // here.
  try {
    const char* const slave_name = ptsname(master_);
    if (slave_name == nullptr) throw std::runtime_error("the pseudo-terminal has no name");
    ChildStreams streams;
    streams.open(STDIN_FILENO, slave_name, O_RDWR);
    streams.same_as(STDOUT_FILENO, STDIN_FILENO);
    streams.same_as(STDERR_FILENO, STDIN_FILENO);
    child_ =
        spawn(command, streams, std::vector<std::string>{"TERM=" + type, "LANG=" + locale}, true);
  } catch (...) {
    close(master_);
    close(slave_);
    throw;
  }
  // What the program writes waits in the pseudo-terminal until the emulator reads it.
  start_emulator(size);
}

PseudoTerminal::~PseudoTerminal() {
  if (child_ > 0) {
    send_signal(SIGKILL);
    exit_status_of(child_);
  }
  hang_up();
  vterm_free(emulator_);
}

void PseudoTerminal::start_emulator(Size size) {
  static const VTermScreenCallbacks callbacks = [] {
    VTermScreenCallbacks table{};
    table.settermprop = [](VTermProp property, VTermValue* value, void* self) {
      if (property == VTERM_PROP_CURSORVISIBLE) {
        static_cast<PseudoTerminal*>(self)->cursor_visible_ = value->boolean != 0;
      }
      return 1;
    };
    table.bell = [](void* self) { return ++static_cast<PseudoTerminal*>(self)->beeps_; };
    return table;
  }();
  emulator_ = vterm_new(size.rows, size.columns);
  vterm_set_utf8(emulator_, 1);
  VTermScreen* screen = vterm_obtain_screen(emulator_);
  vterm_screen_set_callbacks(screen, &callbacks, this);
  vterm_screen_enable_altscreen(screen, 1);
  vterm_screen_reset(screen, 1);
  // Goes straight to the emulator, so the prompt is on the screen but not in `received_`.
  vterm_input_write(emulator_, shell_prompt.data(), shell_prompt.size());
}

void PseudoTerminal::type(std::string_view script) {
  std::string bytes;
  for (const Key key : keys_of(script)) bytes += bytes_of(key);
  send(bytes);
}

void PseudoTerminal::send(std::string_view bytes) {
  if (write(master_, bytes.data(), bytes.size()) != std::ssize(bytes)) {
    throw std::runtime_error("the terminal takes no keys");
  }
}

void PseudoTerminal::resize(Size size) {
  // The emulator changes first, so that what the program draws after its SIGWINCH meets a screen
  // of the new size.
  vterm_set_size(emulator_, size.rows, size.columns);
  const winsize window = window_of(size);
  ioctl(master_, TIOCSWINSZ, &window);
}

void PseudoTerminal::send_signal(int signal) {
  // Given -1, kill() would signal every process that the user may signal, so the check must stay.
  if (child_ > 0) kill(child_, signal);
}

void PseudoTerminal::stop_output() { tcflow(slave_, TCOOFF); }

void PseudoTerminal::start_output() { tcflow(slave_, TCOON); }

void PseudoTerminal::hang_up() {
  if (master_ < 0) return;
  close(std::exchange(slave_, -1));
  close(std::exchange(master_, -1));
}

bool PseudoTerminal::take_output() {
  constexpr int moment_ms = 5;
  pollfd output{master_, POLLIN, 0};
  if (poll(&output, 1, moment_ms) <= 0) return false;
  std::array<char, 4096> buffer{};
  const ssize_t count = read(master_, buffer.data(), buffer.size());
  if (count <= 0) return false;
  received_.append(buffer.data(), count);
  // The bytes of an unfinished character wait in `received_` beyond `emulated_`: if the first 10
  // bytes end in E2, 9 are passed on, and the tenth goes with the next read.
  const std::size_t whole = whole_characters(received_);
  vterm_input_write(emulator_, received_.data() + emulated_, whole - emulated_);
  emulated_ = whole;
  return true;
}

bool PseudoTerminal::has_ended() const {
  siginfo_t info{};
  // WNOWAIT leaves the exit status to be collected later, and `si_pid` stays 0 while the child
  // runs. A failing call, as after wait_for_exit(), counts as ended.
  return waitid(P_PID, child_, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

void PseudoTerminal::wait_until(std::string_view what, const std::function<bool()>& condition,
                                std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  while (!condition()) {
    // Asked before the output is read, so that an ended program with nothing left to read can send
    // no more. The last look at the condition catches what the program did, such as writing a
    // file, after the first look.
    const bool ended = has_ended();
    const bool nothing_more = !take_output() && ended && !condition();
    if (nothing_more || std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("waited in vain for " + std::string(what) +
                               (ended ? "; the program has ended" : "") + "\n" + screen());
    }
  }
}

void PseudoTerminal::wait_for(std::string_view text) {
  wait_until('"' + std::string(text) + '"', [&] { return shows(text); });
}

int PseudoTerminal::wait_for_exit() {
  wait_until("the program to end", [&] { return has_ended(); });
  while (take_output()) {
  }
  // With -1 in `child_` the destructor neither kills nor waits for an id that may by then belong
  // to another process.
  return exit_status_of(std::exchange(child_, -1));
}

VTermScreenCell PseudoTerminal::cell(Position at) const {
  VTermScreenCell found{};
  vterm_screen_get_cell(vterm_obtain_screen(emulator_), {at.row - 1, at.column - 1}, &found);
  return found;
}

std::string PseudoTerminal::row(int number) const {
  Size size;
  vterm_get_size(emulator_, &size.rows, &size.columns);
  std::string text(size.columns * 4UL, ' ');
  text.resize(vterm_screen_get_text(vterm_obtain_screen(emulator_), text.data(), text.size(),
                                    {number - 1, number, 0, size.columns}));
  // For a blank row the search gives npos, and npos + 1 is 0, so the whole text is erased.
  return text.erase(text.find_last_not_of(' ') + 1);
}

std::string PseudoTerminal::screen() const {
  Size size;
  vterm_get_size(emulator_, &size.rows, &size.columns);
  std::string text;
  for (int number = 1; number <= size.rows; ++number) text += row(number) + '\n';
  return text;
}

bool PseudoTerminal::shows(std::string_view text) const {
  // Rows are joined by newlines without their trailing blanks, so a text that runs on into the
  // next row is not found.
  return screen().find(text) != std::string::npos;
}

Position PseudoTerminal::cursor() const {
  VTermPos at{};
  vterm_state_get_cursorpos(vterm_obtain_state(emulator_), &at);
  return {at.row + 1, at.col + 1};
}

std::string PseudoTerminal::program() const {
  std::error_code gone;
  // The link follows each exec, so the name changes when one program starts the next under the
  // same process id. For a process that is gone the name is empty, and nothing is thrown.
  return std::filesystem::read_symlink("/proc/" + std::to_string(child_) + "/exe", gone).filename();
}

bool PseudoTerminal::is_put_back() const {
  const std::size_t alt_sends_escape = received_.rfind("\x1B[?1036;1039h");
  const std::size_t alt_as_before = received_.rfind("\x1B[?1036;1039r");
  // The last switch of either kind decides: a restore must follow the last request, and a program
  // that sent neither passes.
  if (alt_sends_escape != std::string::npos &&
      (alt_as_before == std::string::npos || alt_as_before < alt_sends_escape)) {
    return false;
  }
  termios mode{};
  return tcgetattr(master_, &mode) == 0 && mode.c_iflag == first_mode_.c_iflag &&
         mode.c_oflag == first_mode_.c_oflag && mode.c_lflag == first_mode_.c_lflag &&
         cursor_visible_ && row(1) == shell_prompt;
}

}  // namespace havrel::testing
