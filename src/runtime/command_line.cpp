/*
 * Turns a marked-up text into a plain line and a list of items, then draws it and works out which
 * item a key means. At least one item is needed, since the highlight always stands on one.
 */
#include "runtime/command_line.h"

#include "runtime/decoration.h"
#include "runtime/text.h"

namespace havrel {

CommandLine::CommandLine(std::string_view text) {
  for (const char character : text) {
    if (character == '{') {
      items_.push_back({text_.size(), 0});
    } else if (character == '}') {
      // Offsets count from 0 in the text without braces: in "<F1>={Add}   <F4>={Search}", Add has
      // offset 5 and length 3, and Search 16 and 6. A closing brace needs an opening one before
      // it.
      items_.back().length = text_.size() - items_.back().offset;
    } else {
      text_ += character;
    }
  }
}

void CommandLine::rtm_build_command_line(Screen& screen, Colours normal, Colours highlight) const {
  const Colours before = screen.colours();
  screen.set_colours(normal);
  screen.print_at({prompt_row, 1}, fitted(text_, line_width));
  screen.set_colours(before);

  const Item& item = items_[highlighted_item_ - 1];
  // Columns count from 1, so offset 5 is painted from column 6.
  screen.paint_attribute_run({prompt_row, static_cast<int>(item.offset) + 1},
                             static_cast<int>(item.length), highlight);
}

bool CommandLine::rtm_move_command_highlight(Key key) {
  const int count = static_cast<int>(items_.size());
  if (key == tab_key || key == Key{' '} || key == right_key) {
    highlighted_item_ = highlighted_item_ == count ? 1 : highlighted_item_ + 1;
    return true;
  }
  if (key == shift_tab_key || key == backspace_key || key == left_key) {
    highlighted_item_ = highlighted_item_ == 1 ? count : highlighted_item_ - 1;
    return true;
  }
  return false;
}

std::optional<int> CommandLine::choose_item(Key key) {
  const auto is_hot_letter_of = [&](int item) {
    return upper_case(text_[items_[item - 1].offset]) == upper_case(key.character);
  };
  // The highlighted item is tried first, so that among items sharing a letter the highlight does
  // not jump back to the first.
  if (key == enter_key || is_hot_letter_of(highlighted_item_)) return highlighted_item_;
  for (int item = 1; item <= static_cast<int>(items_.size()); ++item) {
    if (is_hot_letter_of(item)) return highlighted_item_ = item;
  }
  return std::nullopt;
}

}  // namespace havrel
