/*
 * Passes the drawn screen to the terminal and keys back to the program. Waiting calls show the
 * screen and then take a key, from typed_keys_ before the terminal, so that keys keep their order.
 * Polling calls share next_poll_, and until that time comes they leave the terminal alone.
 */
#include "runtime/console.h"

#include <algorithm>
#include <utility>

namespace havrel {
namespace {

using namespace std::chrono_literals;

constexpr auto poll_interval = 40ms;

}  // namespace

Console::Console(Terminal& terminal, Clock& clock, std::function<bool()> before_wait)
    : terminal_(terminal), clock_(clock), before_wait_(std::move(before_wait)) {}

void Console::refresh() {
  if (before_wait_()) {
    terminal_.show(grid(), shown_cursor());
  } else {
    refresh_at_once(Terminal::TypedKeys::kept);
  }
}

void Console::refresh_at_once(Terminal::TypedKeys typed) {
  terminal_.show_at_once(grid(), shown_cursor(), typed);
}

std::optional<Position> Console::shown_cursor() const {
  return cursor_visible() && grid().contains(cursor()) ? std::optional(cursor()) : std::nullopt;
}

void Console::beep() {
  if (before_wait_()) terminal_.beep();
}

Key Console::wait_any_key() {
  // Starting from a resize enters the loop, which then swallows resizes until a real key comes.
  Key key = terminal_resized;
  while (key == terminal_resized) key = wait_key_or_resize();
  return key;
}

std::optional<Key> Console::wait_key_for(std::chrono::milliseconds patience) {
  std::optional<Key> key = terminal_resized;
  while (key == terminal_resized) key = next_key(patience);
  return key;
}

// Without a time limit the read must bring something; value() would throw on an empty result.
Key Console::wait_key_or_resize() { return next_key(std::nullopt).value(); }

Key Console::wait_enter_or_escape() {
  for (;;) {
    const Key key = wait_any_key();
    if (key == enter_key || key == escape_key) return key;
    beep();
  }
}

std::optional<Key> Console::poll_key() {
  poll_when_due();
  return take_typed_key();
}

bool Console::poll_escape() {
  if (clock_.ticks() < next_poll_) return false;
  poll_when_due();
  const auto escape = std::find(typed_keys_.begin(), typed_keys_.end(), escape_key);
  if (escape == typed_keys_.end()) return false;
  // With A, Esc and B waiting, A and Esc go and B stays.
  typed_keys_.erase(typed_keys_.begin(), escape + 1);
  has_given_a_key_ = true;
  return true;
}

void Console::flush_keyboard() {
  before_wait_();
  // Keys still at the terminal are fetched first, so that clearing the queue drops them too.
  collect_typed_keys();
  typed_keys_.clear();
}

std::optional<Key> Console::next_key(std::optional<std::chrono::milliseconds> patience) {
  refresh();
  const std::optional<Key> key =
      typed_keys_.empty() ? terminal_.read_key(patience) : take_typed_key();
  // Work that is over before the next poll neither flashes a message nor takes a key typed ahead.
  next_poll_ = clock_.ticks() + poll_interval;
  if (key && key != terminal_resized) has_given_a_key_ = true;
  return key;
}

std::optional<Key> Console::take_typed_key() {
  if (typed_keys_.empty()) return std::nullopt;
  const Key key = typed_keys_.front();
  typed_keys_.pop_front();
  has_given_a_key_ = true;
  return key;
}

void Console::collect_typed_keys() {
  while (const std::optional<Key> key = terminal_.read_key(0ms)) {
    // Resizes are left out, so what take_typed_key returns is always a key from the operator.
    if (key != terminal_resized) typed_keys_.push_back(*key);
  }
}

void Console::poll_when_due() {
  const auto now = clock_.ticks();
  if (now < next_poll_) return;
  // The time is set before the screen is shown, so the interval runs from the start of a poll.
  next_poll_ = now + poll_interval;
  refresh();
  collect_typed_keys();
}

}  // namespace havrel
