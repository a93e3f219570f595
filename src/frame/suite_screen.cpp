/*
 * Draws the suite's header, messages and busy notice through the console, in colours taken from
 * the options. Row messages use whatever colours are set, so clear_message_lines leaves the prompt
 * colours behind for the text that follows.
 */
#include "frame/suite_screen.h"

#include <utility>

#include "runtime/decoration.h"

namespace havrel {

SuiteScreen::SuiteScreen(Terminal& terminal, Clock& clock, std::function<bool()> before_wait,
                         const SuiteOptions& options, const std::string& screen_title)
    : Console(terminal, clock, std::move(before_wait)),
      options_(options),
      screen_title_(screen_title) {}

void SuiteScreen::clear_screen_normal() {
  set_normal_colour();
  clear();
}

void SuiteScreen::clear_screen_with_header() {
  clear_screen_normal();
  rtm_draw_screen_header(*this, options_.header, screen_title_, options_.station_code);
}

void SuiteScreen::clear_message_lines() {
  set_normal_colour();
  blank_row(*this, prompt_row);
  blank_row(*this, message_row);
  move_cursor({message_row, 1});
  set_prompt_colour();
}

void SuiteScreen::show_row_message(int row, std::string_view message_text) {
  rtm_show_line_message(*this, row, message_text);
}

void SuiteScreen::show_bottom_message(std::string_view message_text) {
  clear_message_lines();
  show_row_message(message_row, message_text);
}

void SuiteScreen::show_files_busy(LongWait wait) {
  switch (wait) {
    case LongWait::begun:
      // The screen is saved before anything is drawn, as the end of the wait brings back what was
      // saved here.
      under_busy_notice_ = rtm_save_screen();
      set_normal_colour();
      blank_row(*this, message_row);
      set_prompt_colour();
      show_row_message(message_row,
                       "The data files are busy. Waiting for another program to finish.");
      // Keys typed before the notice were meant for the screen as it stood.
      refresh_at_once(Terminal::TypedKeys::kept);
      return;
    case LongWait::going_on:
      break;
    case LongWait::over:
      // The exchange empties the saved state, so a second end of a wait restores nothing.
      if (under_busy_notice_) rtm_restore_screen(*std::exchange(under_busy_notice_, std::nullopt));
      break;
  }
  refresh_at_once(Terminal::TypedKeys::dropped);
}

Key SuiteScreen::prompt_enter_or_escape(std::string_view message_text, std::string_view reason) {
  show_bottom_message(message_text);
  // The reason comes second, because show_bottom_message blanks its row too; text beyond
  // line_width is cut off.
  show_row_message(prompt_row, reason.substr(0, line_width));
  // Without this, an Enter typed ahead could answer a prompt that the operator has not read.
  flush_keyboard();
  const Key last_key = wait_enter_or_escape();
  clear_message_lines();
  return last_key;
}

}  // namespace havrel
