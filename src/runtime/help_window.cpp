/*
 * Builds the lines of a help window and lets the operator scroll through them. Both window
 * functions wrap their topic with window_lines(), size a window to the result and hand it to
 * browse(), which holds control in its own key loop until the window closes. The field's window
 * adds a line on what the field accepts. The hint needs no window and goes straight to the message
 * row.
 */
#include "runtime/help_window.h"

#include <algorithm>

#include "runtime/decoration.h"
#include "runtime/popup_window.h"
#include "runtime/text.h"

namespace havrel {
namespace {

using Lines = std::vector<std::string>;

constexpr int text_width = 72;

std::string what_it_accepts(const FormField& field) {
  if (field.entry_type == EntryType::month) return "A month, 01 to 12.";
  if (field.entry_type == EntryType::day) return "A day of the month.";
  if (field.entry_type == EntryType::year) return "The last two digits of a year.";

  if (!field.allowed_values.empty()) {
    const std::size_t width = field.record_field.width;
    std::string list = "One of ";
    // The values stand run together, so they are cut at the field's width: with width 2, "A B CC"
    // becomes "One of A, B, CC." The width must be above 0 for the loop to advance.
    for (std::size_t at = 0; at < field.allowed_values.size(); at += width) {
      if (at > 0) list += ", ";
      list += trim_blanks(field.allowed_values.substr(at, width));
    }
    return list + '.';
  }

  std::string text = "Up to " + std::to_string(field.length());
  text += field.entry_type == EntryType::number ? " digit" : " character";
  if (field.length() > 1) text += 's';
  // The range is given when both limits are set and the upper one is not all_marker. A two-digit
  // number from 01 to 12 reads "Up to 2 digits, from 01 to 12."
  if (!field.min_value.empty() && !field.max_value.empty() && field.max_value != all_marker) {
    text += ", from " + field.min_value + " to " + field.max_value;
  }
  return text + '.';
}

Lines window_lines(const HelpTopic& topic) {
  Lines lines;
  for (const std::string& line : topic.text) {
    for (std::string& part : wrap_text(line, text_width)) lines.push_back(std::move(part));
  }
  if (lines.empty()) lines.emplace_back("No help text is available.");
  return lines;
}

Size size_of(const Lines& lines) { return {static_cast<int>(lines.size()), text_width}; }

/// Any key that does not move the text closes the window.
void browse(Console& console, Colours colours, Rectangle area, const Lines& lines) {
  PopupWindow window(console, colours, area);
  // With 30 lines and 20 rows this is 10, the top line at which the last line is just in view. It
  // must not be below 0, or std::clamp would get its bounds reversed.
  const int last_top = static_cast<int>(lines.size()) - window.lines();
  // Clamping after each key lets the moves below overshoot: PgUp at the top leaves the text where
  // it is and does not close the window.
  for (int top = 0;; top = std::clamp(top, 0, last_top)) {
    std::string keys = top > 0 ? "<PgUp>=Back   " : "";
    if (top < last_top) keys += "<PgDn>=More   ";
    window.clear("Help", keys + "<Esc>=Close");
    for (int line = 0; line < window.lines(); ++line) window.print(line, lines[top + line]);

    const Key key = console.wait_any_key();
    if (key == down_key || key == up_key) {
      top += key == down_key ? 1 : -1;
    } else if (key == page_down_key || key == page_up_key) {
      top += key == page_down_key ? window.lines() : -window.lines();
    } else if (key == home_key || key == end_key) {
      top = key == home_key ? 0 : last_top;
    } else {
      return;
    }
  }
}

}  // namespace

void rtm_show_field_hint(Screen& screen, const HelpTopic& topic) {
  // Blanked first, since a shorter hint would leave the end of the old message standing.
  blank_row(screen, message_row);
  rtm_show_line_message(screen, message_row, topic.hint.substr(0, line_width));
}

void rtm_show_field_help(Console& console, Colours window, const HelpTopic& topic,
                         const FormField& field) {
  Lines lines = window_lines(topic);
  // A blank line sets the closing line apart from the topic's text.
  lines.emplace_back();
  lines.push_back(what_it_accepts(field) + (field.required ? " Required." : " May be left blank."));
  browse(console, window, window_beside(field, size_of(lines)), lines);
}

void show_general_help(Console& console, Colours window, const HelpTopic& topic) {
  const Lines lines = window_lines(topic);
  browse(console, window, centred_window(size_of(lines)), lines);
}

}  // namespace havrel
