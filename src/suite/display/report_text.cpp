/*
 * Turns a report file into lines for viewing. The constructor first rewrites the whole text,
 * taking out the printer's control strings or making form feeds of them, and only then cuts it up.
 * The lines are views into text_, so text_ must not change once the first is stored, and a copied
 * object would point into the other's text.
 */
#include "suite/display/report_text.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "reports/engine/report_file_marks.h"
#include "runtime/text.h"

namespace havrel {
namespace {

constexpr std::string_view page_break = "\f";

// The file is searched as UTF-8, so the control strings have to be in UTF-8 too.
std::string as_in_file(std::string_view control) {
  std::string utf8;
  append_as_utf8(utf8, control);
  return utf8;
}

/// It stands on the last line, with or without an eject behind it. It is looked for only there,
/// since it may well be the same string as the eject.
void remove_report_end(std::string& text, const std::string& report_end, const std::string& eject) {
  for (const std::string& rest : {eject + '\n', std::string("\n")}) {
    if (!text.ends_with(report_end + rest)) continue;
    // Only the report end goes. An eject behind it stays, to become a page break later.
    text.erase(text.size() - rest.size() - report_end.size(), report_end.size());
    return;
  }
}

/// Reports print their control strings at the ends of lines, so one that looks like plain text is
/// not taken out of the data.
void replace_at_line_ends(std::string& text, const std::string& control,
                          std::string_view replacement) {
  // An empty control string would make the pattern a bare line feed, which matches at every line
  // end.
  if (control.empty() || control == replacement) return;
  const std::string pattern = control + '\n';

  std::string result;
  std::size_t done = 0;
  for (auto at = text.find(pattern); at != std::string::npos; at = text.find(pattern, done)) {
    result.append(text, done, at - done).append(replacement).append("\n");
    done = at + pattern.size();
  }
  // Nothing was found if done is still 0, and the text then stays as it is.
  if (done > 0) text = std::move(result.append(text, done));
}

bool starts_a_character(char utf8_byte) { return (utf8_byte & 0xC0) != 0x80; }
bool is_control(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

}  // namespace

ReportText::ReportText(std::string file_contents, const HandoverBlock& handover)
    : text_(std::move(file_contents)) {
  const std::string eject = as_in_file(handover.printer_eject);
  // This comes before the ejects are replaced: if both strings are the same, the report end would
  // otherwise turn into a page break.
  remove_report_end(text_, as_in_file(handover.printer_report_end), eject);
  replace_at_line_ends(text_, as_in_file(handover.printer_page_start), "");
  replace_at_line_ends(text_, eject, page_break);
  replace_at_line_ends(text_, std::string(page_top_mark), page_break);
  replace_at_line_ends(text_, std::string(report_end_mark), page_break);

  for (std::string_view rest = text_; !rest.empty();) add_file_line(take_until(rest, '\n'));
}

// An ordinary line cannot be mistaken for one, because add_file_line cuts at each form feed.
bool ReportText::is_page_break(int number) const { return lines_[number] == page_break; }

std::string ReportText::line(int number) const {
  std::string utf8(lines_[number]);
  // Bytes of multibyte characters are 0x80 or above, so they pass unchanged.
  std::ranges::replace_if(utf8, is_control, ' ');
  return to_code_page(utf8);
}

void ReportText::add_file_line(std::string_view text) {
  // The loop below does not run for an empty line, which would then vanish from the report.
  if (text.empty()) add_line(text);
  while (!text.empty()) {
    // Looked up before take_until, which removes the break. "ab\fcd" gives "ab", a break and "cd";
    // a lone "\f" gives just the break.
    const bool has_break = text.find(page_break) != std::string_view::npos;
    const std::string_view before = take_until(text, page_break.front());
    if (!before.empty()) add_line(before);
    if (has_break) lines_.push_back(page_break);
  }
}

void ReportText::add_line(std::string_view text) {
  text = trim_trailing_blanks(text);
  lines_.push_back(text);
  // A line has at least as many bytes as characters, so one this short cannot raise the width and
  // need not be counted.
  if (text.size() <= width_) return;
  width_ = std::max<std::size_t>(width_, std::ranges::count_if(text, starts_a_character));
}

}  // namespace havrel
