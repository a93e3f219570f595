/*
 * Plays the terminal with random keys: read_key counts down keys_left, now and then lets the other
 * station act, and takes the next key from a queue that think_of_keys refills with a script, a
 * resize, a raw code or a named key.
 */
#include "faults/random_operator.h"

#include <gtest/gtest.h>

#include "support/fake_terminal.h"
#include "support/keys.h"

namespace havrel::testing {

void RandomOperator::show(const CellGrid& grid, std::optional<Position> cursor) {
  if (cursor) {
    EXPECT_TRUE(grid.contains(*cursor));
  }
}

std::optional<Key> RandomOperator::read_key(std::optional<std::chrono::milliseconds> patience) {
  // A poll seldom finds a key, or no search and no report would come to its end.
  if (patience && !dice_.one_in(patience->count() == 0 ? 60 : 2)) return std::nullopt;
  // At 0 left the count falls to -1 and the operator hangs up, so keys_left = 50 gives 50 keys.
  if (--keys_left < 0) throw OutOfKeys{};
  if (dice_.one_in(40)) meanwhile();
  if (keys_.empty()) think_of_keys();
  const Key key = keys_.front();
  keys_.pop_front();
  return key;
}

void RandomOperator::think_of_keys() {
  static const std::vector<Key> named = keys_of(
      "<F1><F2><F3><F4><F5><F6><F7><F8><F9><F10><Enter><Esc><Tab><S-Tab><BS><Del><Ins><Up><Down>"
      "<Left><Right><Home><End><PgUp><PgDn><C-E><A-C><A-D><A-F3>? .019YN");
  // A habit must hold at least one key, as read_key takes the front of the queue straight after.
  if (!habits.empty() && dice_.one_in(3)) {
    for (const Key key : keys_of(dice_.pick(habits))) keys_.push_back(key);
  } else if (dice_.one_in(50)) {
    size_ = {static_cast<int>(dice_.below(50)), static_cast<int>(dice_.below(150))};
    // The new size, which may be 0 by 0, is set before the key that announces it.
    keys_.push_back(terminal_resized);
  } else if (dice_.one_in(6)) {
    const auto code = static_cast<int>(dice_.below(256));
    keys_.push_back(dice_.one_in(4) ? extended_key(code) : Key{static_cast<char>(code)});
  } else {
    keys_.push_back(dice_.pick(named));
  }
}

}  // namespace havrel::testing
