/*
 * Prints the tasks due by a given date, read in department order, with new pages for each
 * department. The selection gives the department range and the last due date, which the base class
 * then applies to each task by its department code. When the code changes, the group's pages are
 * started under the department's name, and the task lines follow.
 */
#include "reports/lists/department_task_list.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Department Task List",
                          .device = department_selection::device,
                          .title = "DEPARTMENT TASK LIST",
                          .width = 126,
                          .header_lines = 12,
                          .blank_line = " ",
                          .keeps_last_line_free = true,
                          .pages_by_group = true};

// The one-line layout has the job and status beside the task, while the other two parts spread
// them over a client line and a job line. The same details follow in either case, so their fields
// must suit both.
constexpr TaskColumns columns{
    .one_line = {.labels = R"( Task                  Clnt Job   Status           )",
                 .dashes = R"( --------------------  ---- ----  ---------------  )",
                 .fields = R"( \                  \  \  \-\  \  \             \  )"},
    .client_line = {.labels = R"( Client                           Task)",
                    .fields = R"( \  \  \                       \  \                  \  )"},
    .job_line = {.labels = R"(   Job                            Status                )",
                 .dashes = R"( -------------------------------  --------------------  )",
                 .fields = R"(   \  \  \                     \  \                  \  )"},
    .details =
        {.labels = R"(Assigned to           Est hrs    Due        In     Complete  Indicator)",
         .dashes = R"(--------------------  -------  --------  --------  --------  ---------)",
         .fields = R"(\                  \  ####.##  \      \  \      \  \      \  \       \)"},
};

}  // namespace

DepartmentTaskList::DepartmentTaskList(Frame& frame)
    : TaskListProgram(frame, style, task_key_department), department_file_(frame.files) {}

// Adds the department file to those the base class lists, since the names in the group headings
// are looked up in it.
std::vector<DataFile*> DepartmentTaskList::report_files() {
  std::vector<DataFile*> files = TaskListProgram::report_files();
  files.push_back(&department_file_);
  return files;
}

bool DepartmentTaskList::parse_report_selection(std::string_view selection) {
  read_task_options(selection);
  use_layout(layout_of(department_selection::layout.in(selection)), columns);
  // Hands over the department range and the last date together, before any task is filtered, and
  // gets back the date as the criteria show it.
  const std::string through =
      select_groups_due_by(range_or_all_in(selection, department_selection::departments),
                           department_selection::through_date.in(selection));
  set_criteria({
      blanks(49) + "(" + including_or_excluding() + "  completed tasks)",
      blanks(46) + "(including tasks through " + through + ")",
  });
  return department_selection::default_text.stands_in(selection);
}

DepartmentTaskList::Verdict DepartmentTaskList::filter_task() {
  // Only the department is passed on, as the range and the date were handed over with the
  // selection.
  return place_in_groups_due_by(task().department_code());
}

void DepartmentTaskList::start_group_if_new() {
  const std::string_view code = task().department_code();
  // The name is looked up only when the department changes, so a run of fifty tasks for one
  // department costs one look-up. The width passed is one less than the style's, 125 for 126.
  if (is_new_group(code)) start_group_pages(code, department_file_.name_of(code), style.width - 1);
}

void DepartmentTaskList::print_task() {
  ListedTask& t = task();
  print_task_lines(t.description(), t.status_description(), t.employee_name(), t.estimated_hours(),
                   t.due_date_text(), t.in_date_text(), t.completed_date_text(), t.due_indicator());
}

}  // namespace havrel
