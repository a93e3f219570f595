/*
 * Draws a row of commands with a hint for the highlighted one and turns keystrokes into command
 * keys. Each round of read_command_key redraws the bar, waits, offers the key to the program's
 * hook and then to the highlight, and returns the first key left over. While hint_active_ holds,
 * the wait also swaps the hint with a reminder.
 */
#include "forms/command_bar.h"

#include <chrono>
#include <string>

#include "platform/code_page.h"
#include "runtime/decoration.h"

namespace havrel {
namespace {

constexpr std::chrono::seconds hint_interval{7};
constexpr Colours blinking_yellow{30, 0};
constexpr std::string_view hint_alternate_text =
    " Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command.";

}  // namespace

CommandBar::CommandBar(SuiteScreen& screen, const SuiteOptions& options, FormDisplay& display,
                       EntryHooks& hooks, Kind kind, std::string_view text,
                       std::span<const Command> commands)
    : screen_(screen),
      options_(options),
      display_(display),
      hooks_(hooks),
      kind_(kind),
      line_(text),
      commands_(commands),
      hint_active_(kind == Kind::main && !options.hints_off) {}

Key CommandBar::read_command_key() {
  for (;;) {
    show();
    const std::optional<Key> key = hooks_.event_command_key(wait_for_key());
    // Either case goes back to show(), so that the hint follows the highlight to its new item.
    if (!key || line_.rtm_move_command_highlight(*key)) continue;
    const std::optional<int> item = line_.choose_item(*key);
    // Items count from 1 and the span from 0: item 2 is commands_[1]. A key that picks no item is
    // returned as it is, for the caller to judge.
    return item ? commands_[*item - 1].key : *key;
  }
}

void CommandBar::clear_command_rows() {
  screen_.clear_message_lines();
  screen_.set_normal_colour();
  // Nothing sets this again, so the first cleared command ends the reminder for good.
  hint_active_ = false;
}

void CommandBar::show() {
  screen_.clear_message_lines();
  line_.rtm_build_command_line(screen_, options_.normal, options_.highlight);
  if (kind_ == Kind::record && display_.uses_prompt_row()) {
    // The page needs row 24, so the commands take the place of their hint.
    screen_.scroll({prompt_row, 1, line_width, 2}, Screen::Scroll::down);
    display_.redraw_prompt_row();
    return;
  }
  screen_.move_cursor({message_row, 1});
  show_command_hint("Press <Enter> to " +
                    std::string(commands_[line_.highlighted_item() - 1].help_text) + ".");
}

void CommandBar::show_command_hint(std::string_view text) {
  screen_.set_highlight_colour();
  screen_.print(text);
  screen_.set_normal_colour();
}

Key CommandBar::wait_for_key() {
  if (!hint_active_) return screen_.wait_any_key();
  for (bool alternate = true;; alternate = !alternate) {
    if (const std::optional<Key> key = screen_.wait_key_for(hint_interval)) return *key;
    // After 7 seconds without a key the reminder appears, after 14 the usual bar, and so on.
    if (alternate) {
      blank_row(screen_, message_row);
      screen_.set_colours(blinking_yellow);
      screen_.print_at({message_row, 1}, to_code_page("────►"));
      show_command_hint(to_code_page(hint_alternate_text));
    } else {
      show();
    }
  }
}

}  // namespace havrel
