#pragma once

#include <deque>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal.h"

namespace havrel {
inline void PrintTo(Position at, std::ostream* out) { *out << at.row << ',' << at.column; }
}  // namespace havrel

namespace havrel::testing {

/// Thrown through a program that waits for a key when its operator has none left. It is no
/// std::exception, so nothing in the program catches it.
struct OutOfKeys {};

/// Keys in, text out. Texts are UTF-8, as the operator sees them.
class FakeTerminal final : public Terminal {
 public:
  /// Keys that the operator presses one by one, each when the program waits for a key.
  void type(std::string_view script);
  void type(Key key) { patient_keys_.push_back(key); }

  /// Keys that are in the keyboard already, for a poll to find or a flush to drop.
  void type_ahead(std::string_view script);

  /// Does something once, as soon as `text` is on the screen.
  void when_shown(std::string text, std::function<void()> action);

  void resize(Size size);

  /// A row without its trailing blanks, and all rows with a line end after each.
  std::string row(int number) const;
  std::string text() const;
  /// Exactly `width` characters from `start` on.
  std::string text_at(Position start, int width) const;

  /// Whether any screen so far, however briefly shown, had `text` on a row.
  bool has_shown(std::string_view text) const;

  const CellGrid& grid() const { return grid_; }
  /// Row and column 0 while the cursor is hidden.
  Position cursor() const { return cursor_.value_or(Position{0, 0}); }
  /// The beeps since this was last asked.
  int take_beeps() { return std::exchange(beeps_, 0); }
  /// How many screens went out with `show_at_once`.
  int shown_at_once = 0;

  /// Called, until there is one, when the program waits and no key is left.
  std::function<void()> on_out_of_keys = [] { throw OutOfKeys{}; };

  Size size() override { return size_; }
  void show(const CellGrid& grid, std::optional<Position> cursor) override;
  std::optional<Key> read_key(std::optional<std::chrono::milliseconds> patience) override;
  void beep() override { ++beeps_; }
  /// Keys typed ahead after the last call that kept them are dropped.
  void show_at_once(const CellGrid& grid, std::optional<Position> cursor, TypedKeys typed) override;
  void hand_over() override {}
  void leave_line(std::string line) override { left_line_ = std::move(line); }

  /// What the program left on the terminal for after its end.
  const std::string& left_line() const { return left_line_; }

 private:
  Size size_ = standard_screen;
  CellGrid grid_;
  std::optional<Position> cursor_;
  std::set<std::string> rows_shown_;
  std::deque<Key> patient_keys_;
  std::deque<Key> keys_typed_ahead_;
  std::size_t keys_kept_ = 0;
  std::vector<std::pair<std::string, std::function<void()>>> watches_;
  int beeps_ = 0;
  std::string left_line_;
};

}  // namespace havrel::testing
