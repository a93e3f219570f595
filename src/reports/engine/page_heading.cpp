/*
 * Lays out the two lines that head a page, and the date and clock texts. Each line starts as
 * `width` blanks, and its parts are written over them at columns counted from one. A centred part
 * that would crowd its neighbours is left out whole, never cut.
 */
#include "reports/engine/page_heading.h"

#include <algorithm>

#include "runtime/dates.h"
#include "runtime/text.h"

namespace havrel {
namespace {

int length_of(std::string_view text) { return static_cast<int>(text.size()); }

// An odd blank goes to the right: 11 characters in 80 columns start at 35, with 34 blanks before
// them.
int centred_column(std::string_view text, int width) { return (width - length_of(text)) / 2 + 1; }

// The text must end within the line, or `replace` makes the line longer; a column below 1 makes it
// throw.
void overwrite(std::string& line, int column, std::string_view text) {
  line.replace(column - 1, text.size(), text);
}

std::string title_line(std::string_view title, int left_column, int width) {
  std::string line = blanks(width);
  overwrite(line, left_column, R"(\     \  \   \)");
  overwrite(line, width - 8, "Page ####");
  const int column = centred_column(title, width);
  // Two blanks stay clear on either side: the fields at the left take 14 columns, and at width 80
  // "Page" starts in 72, so a title ends in 69 at the latest.
  if (length_of(title) + column <= width - 10 && column >= left_column + 16) {
    overwrite(line, column, title);
  }
  return line;
}

std::string company_line(std::string_view heading_code, std::string company_name, int left_column,
                         int width) {
  std::string line = blanks(width);
  overwrite(line, left_column, heading_code.substr(0, 2));
  std::ranges::replace(company_name, '\0', ' ');
  const std::string_view name = trim_blanks(company_name);
  const int column = centred_column(name, width);
  if (length_of(name) + column < width && column > left_column + 3) overwrite(line, column, name);
  return line;
}

}  // namespace

PageHeading build_page_headings(std::string_view title, int left_column,
                                std::string_view heading_code, std::string_view company_name,
                                int width) {
  return {PrintMask(title_line(title, left_column, width)),
          company_line(heading_code, std::string(company_name), left_column, width)};
}

std::string run_date_text(const LocalTime& time) {
  constexpr std::string_view months = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
  // March, month 3, starts at offset 6; a month of 0 would make `substr` throw.
  const std::string_view month = months.substr(3 * static_cast<std::size_t>(time.month - 1), 3);
  return two_digits(time.day).append(month) + two_digits(time.year) + ' ';
}

std::string run_clock_text(const LocalTime& time) {
  return two_digits(time.hour) + ':' + two_digits(time.minute);
}

}  // namespace havrel
