/*
 * Prints one line for each task that is on hold and whose client and job fall in the selected
 * range. Tasks are read by job unless the selection asks for due date order, and the same filter
 * serves both orders. The selection must be read before the first task, as it sets the order, the
 * range and the headings.
 */
#include "reports/lists/hold_report.h"

#include "masterfiles/client_job_text.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Tasks On Hold Report",
                          .device = hold_selection::device,
                          .title = "TASKS ON HOLD REPORT",
                          .width = 124,
                          .header_lines = 9,
                          .blank_line = ""};

const Lines heads{
    " Task                       Client               Job                             "
    "Dpt  Employee           Due       In",
    " -------------------------  -------------------- ------------------------------  "
    "---  ---------------    --------  --------"};
// The nine fields are filled in the order of the arguments in print_task, and stand under the
// heads above.
const PrintMask line_mask(
    R"( \                       \  \  \ \             \ \  \ \                       \  )"
    R"(\ \  \             \    \      \  \      \)");

/// Here a blank end takes the value of the other, whichever it is.
Range client_jobs_in(std::string_view selection) {
  Range range = range_in(selection, hold_selection::client_jobs);
  if (is_blank(range.thru)) return {"00010001", "99999999"};
  // An end given alone asks for one job: blank thru 00120003 becomes 00120003 thru 00120003.
  if (is_blank(range.from)) range.from = range.thru;
  return range;
}

}  // namespace

HoldReport::HoldReport(Frame& frame) : TaskListProgram(frame, style, task_key_job) {}

bool HoldReport::parse_report_selection(std::string_view selection) {
  read_spacing_option(selection);
  // Replaces the job order set by the constructor, and so has to come before the first read.
  if (hold_selection::order.in(selection) == "D") task().read_in_order(task_key_due_date);
  client_jobs_ = client_jobs_in(selection);
  // A selection cut short shows its range cut short.
  set_criteria({blanks(42) + "(for Client-Job " + unfilled_client_job_text(client_jobs_.from) +
                " thru " + unfilled_client_job_text(client_jobs_.thru) + ")"});
  set_column_heads(heads);
  return hold_selection::default_text.stands_in(selection);
}

HoldReport::Verdict HoldReport::filter_task() {
  // A job outside the range is only skipped and never taken as the end of the list, because in due
  // date order jobs within the range may still follow.
  const bool wanted = task().is_held() && client_jobs_.holds(task().client_job());
  return wanted ? Verdict::selected : Verdict::skipped;
}

void HoldReport::print_task() {
  ListedTask& t = task();
  out().print_line(line_mask(t.description(), t.client_code(), t.client_name(), t.job_number(),
                             t.job_description(), t.department_code(), t.employee_name(),
                             t.due_date_text(), t.in_date_text()));
}

}  // namespace havrel
