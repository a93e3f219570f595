#include "suite/display/report_text.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "runtime/text.h"

namespace havrel {
namespace {

constexpr std::string_view page_break = "\f";

/// Replaces a control string wherever `follower` comes right behind it. Reports print their control
/// strings at the ends of lines, so one that looks like plain text is not taken out of the data.
void replace_control(std::string& text, std::string_view control, std::string_view follower,
                     std::string_view replacement) {
  if (control.empty() || control == replacement) return;
  std::string pattern;
  append_as_utf8(pattern, control);
  pattern += follower;

  std::string result;
  std::size_t done = 0;
  for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, done)) {
    result.append(text, done, at - done).append(replacement).append(follower);
    done = at + pattern.size();
  }
  if (done > 0) text = std::move(result.append(text, done));
}

bool starts_a_character(char utf8_byte) { return (utf8_byte & 0xC0) != 0x80; }
bool is_control(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

}  // namespace

ReportText::ReportText(std::string file_contents, const HandoverBlock& handover)
    : text_(std::move(file_contents)) {
  replace_control(text_, handover.printer_page_start, "\n", "");
  replace_control(text_, handover.printer_eject, "\n", page_break);
  replace_control(text_, handover.printer_report_end, page_break, "");
  replace_control(text_, handover.printer_report_end, "\n", "");
  replace_control(text_, "$$TOF", "\n", page_break);
  replace_control(text_, "$$END", "\n", page_break);

  for (std::string_view rest = text_; !rest.empty();) add_file_line(take_until(rest, '\n'));
}

bool ReportText::is_page_break(int number) const { return lines_[number] == page_break; }

std::string ReportText::line(int number) const {
  std::string utf8(lines_[number]);
  std::ranges::replace_if(utf8, is_control, ' ');
  return to_code_page(utf8);
}

void ReportText::add_file_line(std::string_view text) {
  if (text.empty()) add_line(text);
  while (!text.empty()) {
    const bool has_break = text.find(page_break) != std::string_view::npos;
    const std::string_view before = take_until(text, page_break.front());
    if (!before.empty()) add_line(before);
    if (has_break) lines_.push_back(page_break);
  }
}

void ReportText::add_line(std::string_view text) {
  text = trim_trailing_blanks(text);
  lines_.push_back(text);
  if (text.size() <= width_) return;
  width_ = std::max<std::size_t>(width_, std::ranges::count_if(text, starts_a_character));
}

}  // namespace havrel
