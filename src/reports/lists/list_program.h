#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/engine/page_heading.h"
#include "reports/engine/report_program.h"
#include "reports/engine/selection.h"

namespace havrel {

using Lines = std::vector<std::string>;

/// What one list's pages have that another's have not.
struct ListStyle {
  std::string_view screen_title;
  Field device;
  std::string_view title;
  int width = 0;
  /// What a page header counts as, which is not always the number of its lines.
  int header_lines = 0;
  /// What the lines hold that set things apart: nothing, or one blank.
  std::string_view blank_line;
  /// A page is full as soon as a record would reach its last line.
  bool keeps_last_line_free = false;
  /// No page is started but by `start_group_pages`.
  bool pages_by_group = false;
};

/// "-BLANK-" for a name of blanks, otherwise the name without its trailing blanks.
std::string name_in_title(std::string_view name);

/// A report of records under column heads. A page header has the two heading lines, then the
/// group's title and the criteria between blank lines, then the column heads.
class ListProgram : public ReportProgram {
 protected:
  ListProgram(Frame& frame, const ListStyle& style, bool enlarges_handle_table = false);

  void set_up_report_headings() override;
  void print_page_header() override;

  void set_criteria(Lines lines) { criteria_ = std::move(lines); }
  void set_column_heads(Lines lines) { column_heads_ = std::move(lines); }
  void read_spacing_option(std::string_view selection);

  /// For a range of the codes that the main file is read in the order of.
  static Verdict place_in(const Range& range, std::string_view code);

  /// Breaks the page unless it has room for a record and `more_lines`. Returns whether it did.
  bool ensure_page_room(int more_lines = 0);

  /// Counts a record whose lines have been printed, and adds the line of double spacing.
  void finish_record();
  void print_blank_line() { out().print_line(style_.blank_line); }

  bool is_new_group(std::string_view code) const { return open_group_ != code; }

  /// Ends the pages of the group before, and starts page 1 under a title that is centred in
  /// `title_width` columns.
  void start_group_pages(std::string_view code, std::string_view name, std::size_t title_width);

  DateOrder date_order() { return frame().options.date_order; }

 private:
  ListStyle style_;
  std::optional<PageHeading> heading_;
  LocalTime run_time_;
  Lines criteria_;
  Lines column_heads_;
  bool double_spacing_ = false;
  std::optional<std::string> open_group_;
  std::string group_title_;
};

}  // namespace havrel
