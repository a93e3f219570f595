/*
 * Prints the tasks due by a given date, read in employee order, with new pages for each employee.
 * The employee range and the last due date are handed to the base class with the selection, and
 * each task is then placed by its employee code. A change of code starts the group's pages before
 * the task itself is printed.
 */
#include "reports/lists/employee_task_list.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Employee Task List",
                          .device = employee_selection::device,
                          .title = "EMPLOYEE TASK LIST",
                          .width = 129,
                          .header_lines = 12,
                          .blank_line = " ",
                          .keeps_last_line_free = true,
                          .pages_by_group = true};

// The column for the updated status has a label and underscores but no value: print_task passes
// nothing after the indicator. The status takes two fields, its code and then its description, so
// print_task passes both.
constexpr TaskColumns columns{
    .one_line = {.labels = R"( Task                           Clnt Job  Status              )",
                 .dashes = R"( ------------------------------ ---- ---- ------------------- )",
                 .fields = R"( \                            \ \  \-\  \ \ \ \             \ )"},
    .client_line = {.labels = R"( Client                                  Task)",
                    .fields =
                        R"( \  \  \                              \  \                    \ )"},
    .job_line = {.labels = R"(   Job                                   Status                 )",
                 .dashes = R"( --------------------------------------  ---------------------- )",
                 .fields = R"(   \  \  \                            \  \ \ \                \ )"},
    .details = {.labels = R"(Est hrs  Due       In        Complete  Indicator   Updated Status)",
                .dashes = R"(-------  --------  --------  --------  ---------   --------------)",
                .fields = R"(####.##  \      \  \      \  \      \  \       \   ______________)"},
};

}  // namespace

EmployeeTaskList::EmployeeTaskList(Frame& frame)
    : TaskListProgram(frame, style, task_key_employee) {}

bool EmployeeTaskList::parse_report_selection(std::string_view selection) {
  read_task_options(selection);
  const std::string_view layout = employee_selection::layout.in(selection);
  // Only D and L are looked up as layouts. Anything else, a blank included, gives one line for
  // each task.
  use_layout(layout == "D" || layout == "L" ? layout_of(layout) : TaskLayout::one_line, columns);
  const std::string through =
      select_groups_due_by(range_in(selection, employee_selection::employees),
                           employee_selection::through_date.in(selection));
  set_criteria({
      blanks(51) + "(" + including_or_excluding() + " completed tasks)",
      blanks(47) + "(including tasks through  " + through + ")",
  });
  return employee_selection::default_text.stands_in(selection);
}

EmployeeTaskList::Verdict EmployeeTaskList::filter_task() {
  // The tasks have to come in employee order for this, which the key given to the constructor sees
  // to.
  return place_in_groups_due_by(task().employee_code());
}

void EmployeeTaskList::start_group_if_new() {
  const std::string_view code = task().employee_code();
  // The name comes from the task at hand, so this list needs no file besides those of the base
  // class.
  if (is_new_group(code)) start_group_pages(code, task().employee_name(), style.width);
}

void EmployeeTaskList::print_task() {
  ListedTask& t = task();
  // Code and description share the first field of the mask: code 010 and description Proof print
  // as "010 Proof". A long description therefore has less room here, by the length of the code and
  // the blank.
  const std::string code_and_description =
      std::string(t.task_code()) + ' ' + std::string(t.description());
  print_task_lines(code_and_description, t.status_code(), t.status_description(),
                   t.estimated_hours(), t.due_date_text(), t.in_date_text(),
                   t.completed_date_text(), t.due_indicator());
}

}  // namespace havrel
