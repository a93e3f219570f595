/*
 * Gives lists a common page of heading, optional group title, criteria, column heads and records.
 * A derived program stores its criteria and heads first, because the page header prints whatever
 * is stored at that moment. For a record it then asks for room, prints the lines and finishes the
 * record, and the line counts in the report state tie these steps together.
 */
#include "reports/lists/list_program.h"

namespace havrel {

std::string name_in_title(std::string_view name) {
  return std::string(is_blank(name) ? "-BLANK-" : trim_trailing_blanks(name));
}

ListProgram::ListProgram(Frame& frame, const ListStyle& style, bool enlarges_handle_table)
    : ReportProgram(frame, {.screen_title = style.screen_title,
                            .device = style.device,
                            .enlarges_handle_table = enlarges_handle_table,
                            .first_page_before_reading = !style.pages_by_group}),
      style_(style) {}

void ListProgram::set_up_report_headings() {
  const SuiteOptions& options = frame().options;
  heading_ = build_page_headings(style_.title, 1, options.heading_code, options.company_name,
                                 style_.width);
  run_time_ = frame().machine.clock.now();
}

void ListProgram::print_page_header() {
  start_page();
  out().print_line(heading_->heading_line_1(run_date_text(run_time_), run_clock_text(run_time_),
                                            state().page_number));
  out().print_line(heading_->heading_line_2);
  print_blank_line();
  if (open_group_) out().print_line(group_title_);
  for (const std::string& line : criteria_) out().print_line(line);
  if (!criteria_.empty()) print_blank_line();
  for (const std::string& line : column_heads_) out().print_line(line);
  // Set outright, not counted from the lines printed above, so longer criteria do not move the
  // page break.
  state().lines_used = style_.header_lines;
}

void ListProgram::read_spacing_option(std::string_view selection) {
  double_spacing_ = task_list_options::spacing.in(selection) == "D";
  // The extra line is part of the record's height, so `ensure_page_room` reserves it and
  // `finish_record` counts it.
  if (double_spacing_) ++state().lines_per_record;
}

ListProgram::Verdict ListProgram::place_in(const Range& range, std::string_view code) {
  if (code > range.thru) return Verdict::past_the_range;
  return code < range.from ? Verdict::skipped : Verdict::selected;
}

bool ListProgram::ensure_page_room(int more_lines) {
  const int last_line = state().page_length - (style_.keeps_last_line_free ? 1 : 0);
  // On a page of 60 lines with the last kept free, a one-line record after 58 used lines reaches
  // 59 and fits; after 59 it reaches 60 and breaks the page.
  const bool full = state().lines_used + state().lines_per_record + more_lines > last_line;
  if (full) break_page();
  return full;
}

void ListProgram::finish_record() {
  if (double_spacing_) print_blank_line();
  state().lines_used += state().lines_per_record;
  ++state().records_printed;
}

void ListProgram::start_group_pages(std::string_view code, std::string_view name,
                                    std::size_t title_width) {
  const std::string title = "(for " + std::string(code) + "  " + name_in_title(name) + ")";
  // The footer may depend on the old group's page number and line count, so it is printed before
  // they are reset. The first group has no page to end.
  if (open_group_) {
    print_page_footer();
    out().print_printer_string(frame().handover.printer_eject);
  }
  open_group_ = code;
  group_title_ = blanks((title_width - title.size()) / 2) + title;
  state().page_number = 0;
  print_page_header();
}

}  // namespace havrel
