/*
 * Plays the screen and the keyboard. Screens shown replace the grid that the text methods read,
 * and may set off actions waiting for a text. Keys lie in two queues: those typed ahead are read
 * first and can be found by a poll or dropped, while the patient ones come only when the program
 * is ready to wait.
 */
#include "support/fake_terminal.h"

#include <algorithm>

#include "platform/code_page.h"
#include "runtime/text.h"
#include "support/keys.h"

namespace havrel::testing {
namespace {

Key take_first(std::deque<Key>& keys) {
  const Key key = keys.front();
  keys.pop_front();
  return key;
}

}  // namespace

void FakeTerminal::type(std::string_view script) {
  for (const Key key : keys_of(script)) type(key);
}

void FakeTerminal::type_ahead(std::string_view script) {
  for (const Key key : keys_of(script)) keys_typed_ahead_.push_back(key);
}

void FakeTerminal::when_shown(std::string text, std::function<void()> action) {
  watches_.emplace_back(std::move(text), std::move(action));
}

void FakeTerminal::resize(Size size) {
  size_ = size;
  // The resize is reported as a key, so a waiting program wakes up. The grid keeps its old size
  // until the program shows a new one.
  keys_typed_ahead_.push_back(terminal_resized);
}

std::string FakeTerminal::row(int number) const {
  return std::string(trim_trailing_blanks(text_at({number, 1}, grid_.size().columns)));
}

std::string FakeTerminal::text() const {
  std::string all;
  for (int number = 1; number <= grid_.size().rows; ++number) all += row(number) + '\n';
  return all;
}

std::string FakeTerminal::text_at(Position start, int width) const {
  std::string bytes;
  for (int i = 0; i < width; ++i) bytes += grid_[{start.row, start.column + i}].character;
  // Converted only after collecting one byte per cell, so `width` counts characters on the screen
  // and not UTF-8 bytes.
  return glyphs_as_utf8(bytes);
}

bool FakeTerminal::has_shown(std::string_view text) const {
  return std::ranges::any_of(
      rows_shown_, [&](const std::string& shown) { return shown.find(text) != std::string::npos; });
}

void FakeTerminal::show(const CellGrid& grid, std::optional<Position> cursor) {
  grid_ = grid;
  cursor_ = cursor;
  // Rows are kept one by one, so a text that runs over two rows is never found by `has_shown`.
  for (int number = 1; number <= grid_.size().rows; ++number) rows_shown_.insert(row(number));

  // The list is emptied first, so an action may call `when_shown` without disturbing this loop.
  // Watches whose text is not there yet go back in.
  for (auto& watch : std::exchange(watches_, {})) {
    if (text().find(watch.first) == std::string::npos) {
      watches_.push_back(std::move(watch));
    } else {
      watch.second();
    }
  }
}

void FakeTerminal::show_at_once(const CellGrid& grid, std::optional<Position> cursor,
                                TypedKeys typed) {
  show(grid, cursor);
  ++shown_at_once;
  // Marks how many keys at the front are protected. With 2 kept and 3 typed since, a later call
  // that drops keys cuts the queue from 5 to 2 and beeps once.
  if (typed == TypedKeys::kept) {
    keys_kept_ = keys_typed_ahead_.size();
  } else if (keys_typed_ahead_.size() > keys_kept_) {
    keys_typed_ahead_.resize(keys_kept_);
    beep();
  }
}

std::optional<Key> FakeTerminal::read_key(std::optional<std::chrono::milliseconds> patience) {
  for (;;) {
    if (!keys_typed_ahead_.empty()) {
      // Kept keys are at the front, so each key read uses up one of them first.
      if (keys_kept_ > 0) --keys_kept_;
      return take_first(keys_typed_ahead_);
    }
    // A poll ends here, and the patient keys stay for a real wait.
    if (patience == std::chrono::milliseconds(0)) return std::nullopt;
    if (patient_keys_.empty()) {
      // The hook may type more keys, and the loop then looks again; the default throws out of the
      // program.
      on_out_of_keys();
    } else if (const Key key = take_first(patient_keys_); key != long_pause) {
      return key;
    } else if (patience) {
      // A pause lets a timed wait run out. A wait without a limit skips it and goes on to the next
      // key.
      return std::nullopt;
    }
  }
}

}  // namespace havrel::testing
