/*
 * Lists tasks up to a chosen due date, narrowed by employee and department. Parsing the selection
 * fixes the layout, the ranges and the criteria text; after that the filter judges the task in
 * hand and the print step hands its texts to the chosen layout. Reading in due-date order is what
 * lets the filter declare the range passed.
 */
#include "reports/lists/task_due_report.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Task Due Report",
                          .device = due_selection::device,
                          .title = "TASK DUE REPORT",
                          .width = 122,
                          .header_lines = 13,
                          .blank_line = " ",
                          .keeps_last_line_free = true};

const PrintMask due_thru_mask(blanks(46) + R"((for Due Dates thru  \      \))");
const PrintMask employee_range_mask(blanks(51) + R"((for Empls. \ \-\ \))");
const PrintMask department_range_mask(blanks(51) + R"((for Depts. \ \-\ \))");

// The details are appended to `one_line` or `job_line`, so labels, dashes and fields of such a
// beginning must be equally wide; in `one_line` they take 46 columns each. The status column
// stands at the end of both beginnings, yet its text is passed as the first of the details.
constexpr TaskColumns columns{
    .one_line = {.labels = R"( Task             Clnt Job   Status           )",
                 .dashes = R"( ---------------  ---- ----  ---------------  )",
                 .fields = R"( \             \  \  \-\  \  \             \  )"},
    .client_line = {.labels = R"( Client                                  Task)",
                    .fields = R"( \  \  \                              \  \             \)"},
    .job_line = {.labels = R"(   Job                                   Status           )",
                 .dashes = R"( --------------------------------------  ---------------  )",
                 .fields = R"(   \  \  \                            \  \             \  )"},
    .details = {.labels = R"(Dpt  Employee            Due       In        Complete  Indicator)",
                .dashes = R"(---  ------------------  --------  --------  --------  ---------)",
                .fields = R"(\ \  \ \\             \  \      \  \      \  \      \  \       \)"},
};

}  // namespace

TaskDueReport::TaskDueReport(Frame& frame) : TaskListProgram(frame, style, task_key_due_date) {}

bool TaskDueReport::parse_report_selection(std::string_view selection) {
  // Comes before the criteria are made up, because their last line says how completed tasks are
  // treated.
  read_task_options(selection);
  use_layout(layout_of(due_selection::layout.in(selection)), columns);
  employees_ = range_in(selection, due_selection::employees);
  departments_ = range_or_all_in(selection, due_selection::departments);
  const Date due_thru = due_selection::due_thru.in(selection);
  // Kept as year, month, day text, the form in which the filter compares due dates.
  due_thru_ymd_ = due_thru.ymd_text();
  set_criteria({
      due_thru_mask(display_date(due_thru, date_order())),
      employee_range_mask(employees_.from, employees_.thru),
      departments_.is_all() ? blanks(52) + "(all  Departments)"
                            : department_range_mask(departments_.from, departments_.thru),
      blanks(47) + "(" + including_or_excluding() + "  completed tasks)",
  });
  // The date is compared apart from the default text, since its default is the day of the run.
  // Another date makes the selection a special one even if the rest is unchanged.
  return due_thru_ymd_ == frame().today.ymd_text() &&
         due_selection::default_text.stands_in(selection);
}

TaskDueReport::Verdict TaskDueReport::filter_task() {
  // A task due on the last day still belongs to the report. The first one due later ends the
  // range, because those after it are due no earlier.
  if (task().due_ymd() > due_thru_ymd_) return Verdict::past_the_range;
  const bool wanted =
      departments_.holds(task().department_code()) && employees_.holds(task().employee_code());
  // Department and employee do not follow the reading order, so a mismatch skips just this task
  // and a later one may still match.
  return wanted ? Verdict::selected : Verdict::skipped;
}

void TaskDueReport::print_task() {
  ListedTask& t = task();
  // The order must match the fields of the print mask: status, department, employee code and name,
  // the three dates, then the indicator.
  print_task_lines(t.description(), t.status_description(), t.department_code(), t.employee_code(),
                   t.employee_name(), t.due_date_text(), t.in_date_text(), t.completed_date_text(),
                   t.due_indicator());
}

}  // namespace havrel
