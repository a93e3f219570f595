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

const std::string right_heads = "Dpt  Employee            Due       In        Complete  Indicator";
const std::string right_dashes = "---  ------------------  --------  --------  --------  ---------";
const std::string right_fields =
    R"(\ \  \ \\             \  \      \  \      \  \      \  \       \)";

const LayoutHeads heads{
    .one_line = {" Task             Clnt Job   Status           " + right_heads,
                 " ---------------  ---- ----  ---------------  " + right_dashes},
    .two_lines = {" Client                                  Task",
                  "   Job                                   Status           " + right_heads,
                  " --------------------------------------  ---------------  " + right_dashes}};

const PrintMask one_line_mask(R"( \             \  \  \-\  \  \             \  )" + right_fields);
const PrintMask client_line_mask(R"( \  \  \                              \  \             \)");
const PrintMask job_line_mask(R"(   \  \  \                            \  \             \  )" +
                              right_fields);

}  // namespace

TaskDueReport::TaskDueReport(Frame& frame) : TaskListProgram(frame, style, task_key_due_date) {}

bool TaskDueReport::parse_report_selection(std::string_view selection) {
  read_task_options(selection);
  use_layout(layout_of(due_selection::layout.in(selection)), heads);
  employees_ = range_in(selection, due_selection::employees);
  departments_ = range_or_all_in(selection, due_selection::departments);
  const Date due_thru = due_selection::due_thru.in(selection);
  due_thru_ymd_ = due_thru.ymd_text();
  set_criteria({
      due_thru_mask(display_date(due_thru, date_order())),
      employee_range_mask(employees_.from, employees_.thru),
      departments_.is_all() ? blanks(52) + "(all  Departments)"
                            : department_range_mask(departments_.from, departments_.thru),
      blanks(47) + "(" + including_or_excluding() + "  completed tasks)",
  });
  return due_thru_ymd_ == frame().today.ymd_text() &&
         due_selection::default_text.stands_in(selection);
}

TaskDueReport::Verdict TaskDueReport::filter_task() {
  if (task().due_ymd() > due_thru_ymd_) return Verdict::past_the_range;
  const bool wanted =
      departments_.holds(task().department_code()) && employees_.holds(task().employee_code());
  return wanted ? Verdict::selected : Verdict::skipped;
}

void TaskDueReport::print_task() {
  ListedTask& t = task();
  const auto print_through = [&](const PrintMask& mask, const auto&... left_values) {
    out().print_line(mask(left_values..., t.status_description(), t.department_code(),
                          t.employee_code(), t.employee_name(), t.due_date_text(), t.in_date_text(),
                          t.completed_date_text(), t.due_indicator()));
  };
  if (two_line_layout()) {
    out().print_line(client_line_mask(t.client_code(), t.client_name(), t.description()));
    print_through(job_line_mask, t.job_number(), t.job_description());
  } else {
    print_through(one_line_mask, t.description(), t.client_code(), t.job_number());
  }
}

}  // namespace havrel
