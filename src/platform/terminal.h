#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "platform/cell_grid.h"
#include "platform/key.h"

namespace havrel {

/// The operator's screen and keyboard.
class Terminal {
 public:
  virtual ~Terminal() = default;

  /// The terminal's present size. It may be larger or smaller than the grid shown.
  virtual Size size() = 0;

  /// Shows `grid` from the top left corner, with the cursor at `cursor` or hidden.
  virtual void show(const CellGrid& grid, std::optional<Position> cursor) = 0;

  /// The next key; nothing if none came within `patience`. Without a limit it waits for ever.
  /// After a change of size it has redrawn the last grid, and answers `terminal_resized`. While
  /// the terminal is too small to show the grid, every key is dropped with a beep.
  virtual std::optional<Key> read_key(std::optional<std::chrono::milliseconds> patience) = 0;

  virtual void beep() = 0;

  /// What becomes of keys typed while a program cannot take them.
  enum class TypedKeys { kept, dropped };

  /// Like `show`, for a program that must not wait for the terminal, as while it holds the data
  /// files: what the terminal does not take at once goes first with the next call that may wait. A
  /// change of size is shown too. The keys typed since the last call are kept for `read_key`, or
  /// dropped with a beep.
  virtual void show_at_once(const CellGrid& grid, std::optional<Position> cursor,
                            TypedKeys typed) = 0;

  /// Gets ready for another program to replace this one. Any further call takes the terminal back.
  virtual void hand_over() = 0;

  /// A line that stays on the terminal once the program has put it back as it was: the last words
  /// of a program that ends without starting another.
  virtual void leave_line(std::string line) = 0;
};

/// The terminal on standard input and output; it is put back as it was on every way out.
/// Throws std::runtime_error, with one line for the user, when there is no usable terminal.
std::unique_ptr<Terminal> open_system_terminal();

}  // namespace havrel
