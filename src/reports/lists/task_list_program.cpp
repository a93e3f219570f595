/*
 * Carries a task from reading to the printed page for reports on the task file. The report's own
 * filter judges first and the completed and held options follow; a selected task may then open a
 * group, gets room, is printed and counted, and leaves its job for the list at the foot of the
 * page. The options and the layout must be read before this begins, as they set the height of a
 * record and the lines it is printed with.
 */
#include "reports/lists/task_list_program.h"

#include "masterfiles/client_job_text.h"

namespace havrel {

TaskLayout layout_of(std::string_view option) {
  return option == "D" ? TaskLayout::two_lines : TaskLayout::one_line_with_job_list;
}

TaskListProgram::TaskListProgram(Frame& frame, const ListStyle& style, TaskKey order)
    : ListProgram(frame, style, /*enlarges_handle_table=*/true),
      task_(frame.files, frame.options.date_order, frame.today, order,
            memory_to_remember(frame.machine.process)) {}

void TaskListProgram::read_task_options(std::string_view selection) {
  read_spacing_option(selection);
  const std::string_view completed = task_list_options::completed.in(selection);
  says_including_ = completed == "Y";
  leaves_completed_out_ = completed == "N";
  leaves_held_out_ = task_list_options::held.in(selection) == "N";
}

void TaskListProgram::use_layout(TaskLayout layout, const TaskColumns& columns) {
  const bool two_line_layout = layout == TaskLayout::two_lines;
  // Adds to the height that double spacing may have raised, so the layout is to be chosen once per
  // run.
  if (two_line_layout) ++state().lines_per_record;
  const Lines& heads = lines_.emplace(columns, two_line_layout).column_heads();
  set_column_heads(heads);
  if (layout == TaskLayout::one_line_with_job_list) job_list_.emplace(heads.back().size());
}

void TaskListProgram::set_up_report_headings() {
  // The hold status is needed here because the filter compares tasks with it.
  task_.read_report_control();
  ListProgram::set_up_report_headings();
}

TaskListProgram::Verdict TaskListProgram::filter_report_record() {
  frame().screen.print_at(
      {12, 34}, std::string(task_.task_code()) + "  " + client_job_text(task_.client_job()));
  const Verdict verdict = filter_task();
  const bool left_out =
      (leaves_completed_out_ && task_.is_completed()) || (leaves_held_out_ && task_.is_held());
  // The options can turn a selected task into a skipped one, but leave `past_the_range` as it is:
  // a held task beyond the range still reports that the range has ended.
  return verdict == Verdict::selected && left_out ? Verdict::skipped : verdict;
}

void TaskListProgram::print_report_record() {
  // A new group may start a page and change the line count, so room is measured afterwards. The
  // lines reserved include the jobs collected so far.
  start_group_if_new();
  ensure_page_room(jobs_on_page());
  print_task();
  finish_record();
  // Collected after printing, because a page break in `ensure_page_room` prints and empties the
  // list; the job must be named on the page that holds its task.
  if (job_list_) job_list_->collect_page_job(task_);
}

void TaskListProgram::print_page_footer() {
  // With page number 0 no page has been started, so there is no foot to fill.
  if (job_list_ && state().page_number > 0) {
    job_list_->print_page_job_list(out(), state().page_length - state().lines_used);
  }
  print_termination_message();
}

std::string TaskListProgram::select_groups_due_by(Range groups, const Date& through) {
  groups_ = std::move(groups);
  through_ymd_ = through.ymd_text();
  return display_date(through, date_order());
}

TaskListProgram::Verdict TaskListProgram::place_in_groups_due_by(std::string_view code) {
  const Verdict verdict = place_in(groups_, code);
  if (verdict != Verdict::selected) return verdict;
  // A task due too late is skipped and does not end the range, because the next group may hold
  // tasks that are due in time.
  return task_.due_ymd() <= through_ymd_ ? Verdict::selected : Verdict::skipped;
}

}  // namespace havrel
