#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <optional>

#include "platform/clock.h"
#include "platform/terminal.h"
#include "runtime/screen.h"

namespace havrel {

/// A screen with a terminal behind it. What was drawn reaches the terminal when the program asks
/// for a key, so the operator never sees a screen half drawn.
class Console : public Screen {
 public:
  /// `before_wait` is called before anything that the terminal or the operator can hold up, and
  /// tells whether the data files are let go. While they are not, the screen goes to the terminal
  /// only as far as it takes it at once, and a beep not at all.
  Console(Terminal& terminal, Clock& clock, std::function<bool()> before_wait);

  /// Shows the screen now; for a message that stands while the program works.
  void refresh();

  /// The same from inside a request to the data files, which must keep its locks and so must not
  /// wait for the terminal. Keys typed since the last call are kept, or dropped with a beep.
  void refresh_at_once(Terminal::TypedKeys typed);

  void beep();

  Key wait_any_key();

  /// Nothing, if no key came within `patience`.
  std::optional<Key> wait_key_for(std::chrono::milliseconds patience);

  /// For a program that fills the terminal: like `wait_any_key`, or `terminal_resized`.
  Key wait_key_or_resize();
  Size terminal_size() { return terminal_.size(); }

  /// Waits for Enter or Esc, and beeps at every other key.
  Key wait_enter_or_escape();

  /// A key that is waiting, if any. Cheap enough to call for every record: it goes to the terminal,
  /// and shows the screen, only as often as an eye or a hand can tell.
  std::optional<Key> poll_key();

  /// As cheap as `poll_key`: takes an Esc that was typed, with the keys before it. Without an Esc,
  /// keys typed ahead stay.
  bool poll_escape();

  /// Empties the keyboard.
  void flush_keyboard();

  /// Whether the program has had a key from the operator yet.
  bool has_given_a_key() const { return has_given_a_key_; }

 private:
  std::optional<Position> shown_cursor() const;
  std::optional<Key> next_key(std::optional<std::chrono::milliseconds> patience);
  std::optional<Key> take_typed_key();
  void collect_typed_keys();
  void poll_when_due();

  Terminal& terminal_;
  Clock& clock_;
  std::function<bool()> before_wait_;
  std::deque<Key> typed_keys_;
  std::chrono::steady_clock::time_point next_poll_;
  bool has_given_a_key_ = false;
};

}  // namespace havrel
