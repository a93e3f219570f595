#pragma once

#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "platform/cell_grid.h"
#include "system/child_process.h"

namespace havrel::testing {

/// A real executable at an emulated terminal, with nothing in its environment but TERM and LANG.
/// Texts are UTF-8. A wait that
/// comes to nothing throws, with the screen in its message.
class PseudoTerminal {
 public:
  /// What the screen shows before the program starts, as a shell would have left it.
  static constexpr std::string_view shell_prompt = "office$";

  explicit PseudoTerminal(const Command& command, Size size = standard_screen,
                          const std::string& type = "xterm-256color",
                          const std::string& locale = "C.UTF-8");
  PseudoTerminal(const PseudoTerminal&) = delete;
  ~PseudoTerminal();

  /// Presses the keys of a script, as `keys_of` reads it.
  void type(std::string_view script);
  void send(std::string_view bytes);
  void resize(Size size);
  void send_signal(int signal);
  /// Stops and starts the line's output, as Ctrl-S and Ctrl-Q do at a terminal that obeys them.
  void stop_output();
  void start_output();
  void hang_up();

  void wait_for(std::string_view text);
  /// Gives up after `patience`: only a failing test waits the 30 seconds, and only work that is
  /// known to be long waits longer.
  void wait_until(std::string_view what, const std::function<bool()>& condition,
                  std::chrono::seconds patience = std::chrono::seconds(30));
  /// The answer is that of `exit_status_of`.
  int wait_for_exit();

  /// Without trailing blanks.
  std::string row(int number) const;
  std::string screen() const;
  bool shows(std::string_view text) const;
  VTermScreenCell cell(Position at) const;
  Position cursor() const;
  int beeps() const { return beeps_; }

  /// Every byte that the program has sent.
  const std::string& received() const { return received_; }

  /// The name of the executable that is running now.
  std::string program() const;
  pid_t process_id() const { return child_; }

  /// Whether the line's modes, what the Alt key sends, the cursor and the shell's screen are as
  /// they were at the start.
  bool is_put_back() const;

 private:
  void start_emulator(Size size);
  /// False if nothing came for a moment.
  bool take_output();
  bool has_ended() const;

  int master_ = -1;
  int slave_ = -1;
  pid_t child_ = -1;
  termios first_mode_{};
  VTerm* emulator_ = nullptr;
  std::string received_;
  std::size_t emulated_ = 0;
  bool cursor_visible_ = true;
  int beeps_ = 0;
};

}  // namespace havrel::testing
