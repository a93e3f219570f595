#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/key.h"
#include "runtime/screen.h"

namespace havrel {

/// The commands on row 24, one of them highlighted. Items are numbered from 1.
class CommandLine {
 public:
  /// In `text` each item stands in braces, and its first letter is its hot letter:
  /// "<F1>={Add}   <F4>={Search}". It is shown without the braces.
  explicit CommandLine(std::string_view text);

  void rtm_build_command_line(Screen& screen, Colours normal, Colours highlight) const;

  /// Tab, Space and Right move the highlight on; Shift-Tab, Backspace and Left move it back; both
  /// go round. Returns whether `key` was one of them. It draws nothing.
  bool rtm_move_command_highlight(Key key);

  /// The item that `key` runs, which becomes the highlighted one: for Enter the highlighted item;
  /// for a hot letter, in either case, the highlighted item if it has that letter, or else the
  /// first that has.
  std::optional<int> choose_item(Key key);

  int highlighted_item() const { return highlighted_item_; }
  void highlight_item(int item) { highlighted_item_ = item; }

 private:
  struct Item {
    std::size_t offset;
    std::size_t length;
  };

  std::string text_;
  std::vector<Item> items_;
  int highlighted_item_ = 1;
};

}  // namespace havrel
