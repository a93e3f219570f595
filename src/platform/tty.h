#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/cell_grid.h"

namespace havrel {

/// The line to the terminal on standard input and output, in raw mode for as long as this lives.
/// A signal that ends the program puts it back too, and a hang-up ends the program. There is at
/// most one at a time.
class Tty {
 public:
  enum class Event { input, timeout, disturbed };

  /// `farewell` is sent if a signal ends the program.
  explicit Tty(std::string farewell);
  Tty(const Tty&) = delete;
  ~Tty();

  /// Nothing, if the line does not know.
  std::optional<Size> size() const;

  /// Sends `bytes`, after whatever `write_at_once` left, waiting for as long as the terminal takes.
  void write(std::string_view bytes);

  /// Sends what of `bytes` the terminal takes at once, and leaves the rest to go first with the
  /// next call that may wait. For a program that holds the data files: a terminal stopped by
  /// Ctrl-S or a stalled line must not keep other stations out of them.
  void write_at_once(std::string_view bytes);

  /// Whether a byte arrives within `patience`.
  bool has_input(std::chrono::milliseconds patience);

  /// Waits, by default for ever. `disturbed` means that the screen has to be drawn afresh: its size
  /// has changed, or the program was stopped for a while.
  Event wait(std::optional<std::chrono::milliseconds> patience);

  /// One byte only, so that keys typed ahead stay in the line for the next program.
  char read_byte();

  /// A byte that has come already, if any. A line that has gone gives none: the next `read_byte`
  /// finds that out.
  std::optional<char> read_byte_at_once();

 private:
  void send_pending(bool may_wait);

  std::string farewell_;
  std::string pending_;
};

}  // namespace havrel
