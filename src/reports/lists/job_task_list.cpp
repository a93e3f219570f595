/*
 * Prints the tasks of the selected jobs in job order, with a heading wherever a new job begins.
 * The heading is kept as text, so that the page header can repeat it when a job runs on to another
 * page. For each task the check for a new job has to come before the task's line, since it sets
 * the heading and makes room for it.
 */
#include "reports/lists/job_task_list.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Job Task List (detailed)",
                          .device = job_task_selection::device,
                          .title = "JOB TASK LIST",
                          .width = 125,
                          .header_lines = 10,
                          .blank_line = " "};

const Lines heads{
    " Task                            Dept  Employee         Status              "
    " Est hrs   Due       In        Complete Indicator",
    " ------------------------------  ----  ---------------  ------------------- "
    " -------   --------  --------  -------- ---------"};
const PrintMask line_mask(
    R"( \                            \   \ \  \             \  \                 \ )"
    R"( ####.##   \      \  \      \  \      \ \       \)");

// A blank line, the heading and another blank line, as print_job_group_heading prints them.
constexpr int job_heading_lines = 3;

}  // namespace

JobTaskList::JobTaskList(Frame& frame) : TaskListProgram(frame, style, task_key_job) {}

bool JobTaskList::parse_report_selection(std::string_view selection) {
  read_task_options(selection);
  page_per_job_ = job_task_selection::page_per_job.in(selection) == "Y";
  client_jobs_ = range_in(selection, job_task_selection::client_jobs);
  set_criteria({blanks(49) + "(" + including_or_excluding() + " completed tasks)"});
  set_column_heads(heads);
  return job_task_selection::default_text.stands_in(selection);
}

JobTaskList::Verdict JobTaskList::filter_task() {
  // The tasks are read by job, so the range's verdict can go back unchanged.
  return place_in(client_jobs_, task().client_job());
}

void JobTaskList::start_group_if_new() {
  ListedTask& t = task();
  if (t.client_job() == open_job_) return;
  const bool first_job = open_job_.empty();
  // The job and its heading are set before any page break below, because print_page_header prints
  // them on the new page.
  open_job_ = t.client_job();
  job_heading_ = blanks(9) + "(for " + std::string(t.client_code()) + "  " +
                 name_in_title(t.client_name()) + "   Job " + std::string(t.job_number()) + "  " +
                 name_in_title(t.job_description()) + ")";

  // A new page brings the heading with it.
  if (page_per_job_ && !first_job) {
    break_page();
  } else if (!ensure_page_room(job_heading_lines + 1)) {
    // Reached only if the page had room for four lines, the heading's three and one task.
    // Otherwise the new page has already printed the heading, and this would repeat it.
    print_job_group_heading();
  }
}

void JobTaskList::print_task() {
  ListedTask& t = task();
  out().print_line(line_mask(t.description(), t.department_code(), t.employee_name(),
                             t.status_description(), t.estimated_hours(), t.due_date_text(),
                             t.in_date_text(), t.completed_date_text(), t.due_indicator()));
}

void JobTaskList::print_page_header() {
  TaskListProgram::print_page_header();
  // Until the first task has been seen there is no job to name, and the page header stands alone.
  if (!open_job_.empty()) print_job_group_heading();
}

void JobTaskList::print_job_group_heading() {
  print_blank_line();
  out().print_line(job_heading_);
  print_blank_line();
  // Counted here, so that the heading takes up room on the page whether a new job or a new page
  // brought it.
  state().lines_used += job_heading_lines;
}

}  // namespace havrel
