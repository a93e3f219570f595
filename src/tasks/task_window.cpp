/*
 * Draws a job's tasks as masked one-line summaries and moves the selection among them. A move
 * changes the group alone, so the window must be drawn again afterwards to show it.
 */
#include "tasks/task_window.h"

namespace havrel {

void move_in_job_tasks(JobTaskGroup& group, Key move, Console& console) {
  if (move == home_key) group.select(1);
  if (move == end_key) group.select(group.count());
  // The key is tested first, as && stops at the first false; the other way round, Home would also
  // move the selection up.
  if (move == up_key && !group.move_up()) console.beep();
  if (move == down_key && !group.move_down()) console.beep();
}

TaskWindow::TaskWindow(SuiteScreen& screen, const SuiteOptions& options, WindowLayout layout)
    : screen_(screen),
      options_(options),
      layout_(layout),
      task_line_mask_(
          R"(\ \  \  \     \    \  \ \ \ \  \\-\\-\\  \\-\\-\\  \\-\\-\\  \ \  \  \-\  \)") {}

void TaskWindow::draw_task_window(const JobTaskGroup& group) {
  // Entries count from 1 and indexes from 0. In the small window entry 1 gives 1 - 1 - 1 = -1, so
  // the top line holds no task and the selected one stands on row 19.
  draw_lines(group.entries(), group.selected_entry() - 1 - layout_.middle_offset);
  // Painted last, because draw_lines prints this row in the normal colour.
  screen_.paint_attribute_run({layout_.middle_row(), window_left_column},
                              static_cast<int>(task_line_mask_.width()), options_.highlight);
}

void TaskWindow::draw_lines(std::span<const std::string> tasks, int top_index) {
  screen_.set_normal_colour();
  for (int line = 0; line < layout_.lines; ++line) {
    const int index = top_index + line;
    // A line without a task is still printed, so that it covers what stood there.
    const bool held = index >= 0 && index < std::ssize(tasks);
    screen_.print_at({layout_.first_row + line, window_left_column},
                     task_line(held ? tasks[index] : std::string_view()));
  }
}

std::string TaskWindow::task_line(std::string_view task) const {
  using namespace task_record;
  const DateOrder order = options_.date_order;
  const Date due = due_date.in(task);
  const Date in = in_date.in(task);
  const Date completed = completed_date.in(task);
  // The values fill the mask from left to right, so the two must change together.
  return task_line_mask_(task_code.in(task), estimated_hours.in(task), estimated_amount.in(task),
                         department_code.in(task), employee_code.in(task), due.first_part(order),
                         due.second_part(order), due.year, in.first_part(order),
                         in.second_part(order), in.year, completed.first_part(order),
                         completed.second_part(order), completed.year, status_code.in(task),
                         client_code.in(task), job_number.in(task));
}

}  // namespace havrel
