#pragma once

#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "faults/dice.h"
#include "platform/terminal.h"

namespace havrel::testing {

/// A terminal at which somebody presses keys at random, and hangs up (OutOfKeys) when `keys_left`
/// is used up.
class RandomOperator final : public Terminal {
 public:
  explicit RandomOperator(Dice& dice) : dice_(dice) {}

  int keys_left = 0;
  /// Scripts (see keys.h) that are mixed in among the single keys. Chance alone would hardly ever
  /// get a record past its checks.
  std::vector<std::string_view> habits;
  /// Called now and then while the program waits.
  std::function<void()> meanwhile = [] {};

  Size size() override { return size_; }
  void show(const CellGrid& grid, std::optional<Position> cursor) override;
  std::optional<Key> read_key(std::optional<std::chrono::milliseconds> patience) override;
  void beep() override {}
  void show_at_once(const CellGrid& grid, std::optional<Position> cursor,
                    TypedKeys /*typed*/) override {
    show(grid, cursor);
  }
  void hand_over() override {}
  void leave_line(std::string /*line*/) override {}

 private:
  void think_of_keys();

  Dice& dice_;
  Size size_ = standard_screen;
  std::deque<Key> keys_;
};

}  // namespace havrel::testing
