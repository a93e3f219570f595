/*
 * Lists tasks client by client, one line each, in columns laid out by a fixed mask. A task is kept
 * or left out by its client code, and a change of code starts new pages, so tasks have to arrive
 * in client order, hence the client key given to the base class.
 */
#include "reports/lists/client_task_list.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Client Task List",
                          .device = client_task_selection::device,
                          .title = "CLIENT TASK LIST",
                          .width = 131,
                          .header_lines = 10,
                          .blank_line = " ",
                          .pages_by_group = true};

const Lines heads{
    " Task                 Job                             Dept Employee        Status          "
    " Due       In        Complete  Indicator",
    " -------------------- ------------------------------- ---- --------------- --------------- "
    " --------  --------  --------  ---------"};
// Ten fields, filled in the order of the arguments in `print_task`. They must stay under the
// heads: 91 characters in the first part and 40 in the second make the 131 of `style.width`.
const PrintMask line_mask(
    R"( \                  \ \  \ \                        \  \ \ \             \ \             \ )"
    R"( \      \  \      \  \      \  \       \)");

}  // namespace

ClientTaskList::ClientTaskList(Frame& frame) : TaskListProgram(frame, style, task_key_client) {}

bool ClientTaskList::parse_report_selection(std::string_view selection) {
  read_task_options(selection);
  clients_ = range_in(selection, client_task_selection::clients);
  // With a nine-letter word the text is 27 characters long, and 52 blanks centre it in 131.
  set_criteria({blanks(52) + "(" + including_or_excluding() + " completed tasks)"});
  set_column_heads(heads);
  // Only the eight characters from position 4 are compared, so spacing, task options and device do
  // not affect whether this is the default.
  return client_task_selection::default_text.stands_in(selection);
}

ClientTaskList::Verdict ClientTaskList::filter_task() {
  return place_in(clients_, task().client_code());
}

void ClientTaskList::start_group_if_new() {
  const std::string_view code = task().client_code();
  if (is_new_group(code)) start_group_pages(code, task().client_name(), style.width);
}

void ClientTaskList::print_task() {
  ListedTask& t = task();
  out().print_line(line_mask(t.description(), t.job_number(), t.job_description(),
                             t.department_code(), t.employee_name(), t.status_description(),
                             t.due_date_text(), t.in_date_text(), t.completed_date_text(),
                             t.due_indicator()));
}

}  // namespace havrel
