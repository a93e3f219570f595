/*
 * Deletes the tasks and tickets of a range of client-jobs and lists the deleted tasks. A job is
 * looked up when its first task comes up, and `purge_key_` remembers it for the tasks that follow.
 * Once a task is selected, the job's ticket goes first and an inner loop then runs through its
 * tasks, reading ahead by itself. `skip_next_read_` hands a task that was read ahead back to the
 * main reading loop.
 */
#include "reports/tickets/purge_program.h"

#include <utility>

#include "masterfiles/client_job_text.h"
#include "reports/engine/page_heading.h"
#include "reports/engine/report_file_marks.h"
#include "runtime/print_mask.h"

namespace havrel {
namespace {

// clang-format off
constexpr std::string_view title_mask   = R"(     \      \  \   \                      DELETE TASKS/TICKETS                             Page ###)";
constexpr std::string_view column_heads = R"(     Clnt Job    Task   Dept   Empl   Est hrs   Est cost     Due         In       Complete   Status)";
constexpr std::string_view dash_line    = R"(     ---- ----   ----   ----   ----   -------   --------   --------   --------    --------   ------)";
constexpr std::string_view detail_mask  = R"(     \  \-\  \    \ \    \ \    \ \      ####     ######   \      \   \      \    \      \     \ \)";
// clang-format on

constexpr int screen_page_length = 24;
/// What a page header counts for, however many restrictions it names.
constexpr int header_lines = 12;

// A completion month of 7 marks something as completed; 0 does not.
bool is_month(std::string_view text) { return numeric_value(text) >= 1; }

}  // namespace

PurgeProgram::PurgeProgram(Frame& frame)
    : ReportProgram(frame,
                    {.screen_title = "Delete Tasks/Tickets", .device = purge_selection::device}),
      tasks_(frame.files),
      tickets_(frame.files),
      jobs_(frame.files) {}

bool PurgeProgram::parse_report_selection(std::string_view selection) {
  // The restrictions add up, and one applies if its option is "Y"; another value leaves it off.
  range_ = range_in(selection, purge_selection::client_jobs);
  only_completed_tasks_ = purge_selection::only_completed_tasks.in(selection) == "Y";
  only_completed_jobs_ = purge_selection::only_completed_jobs.in(selection) == "Y";
  only_closed_jobs_ = purge_selection::only_closed_jobs.in(selection) == "Y";
  // Whatever its range, a purge listed on the printer goes back to the caller.
  return true;
}

void PurgeProgram::set_up_report_headings() {
  if (state().screen_output) state().page_length = screen_page_length;
  // Taken once, so the pages of a run bear the same date and time.
  run_time_ = frame().machine.clock.now();
}

void PurgeProgram::show_working_on() { frame().screen.print_at({12, 35}, "WORKING  ON"); }

bool PurgeProgram::read_next_record() {
  // The flag is used up as it is tested: one read is left out, and the next call reads again.
  return std::exchange(skip_next_read_, false) || tasks_.read(file_op_read_next);
}

ReportProgram::Verdict PurgeProgram::filter_report_record() {
  // The job file is consulted when the key changes, not for each task. Clearing the key therefore
  // forces a new look.
  if (tasks_[task_record::client_job] != purge_key_) load_job_of_task();
  if (purge_key_ > range_.thru) return Verdict::past_the_range;
  // The job file has no mark for a closed job other than its completion.
  const bool job_stays = (only_completed_jobs_ || only_closed_jobs_) && !job_finished_;
  // A job below the range or one kept by a restriction is skipped, not ended, because later jobs
  // may still qualify.
  return purge_key_ < range_.from || job_stays ? Verdict::skipped : Verdict::selected;
}

void PurgeProgram::load_job_of_task() {
  purge_key_ = tasks_[task_record::client_job];
  frame().screen.print_at({14, 36}, client_job_text(purge_key_));
  // A task whose job is not on file counts as belonging to a finished job, so the job restrictions
  // do not hold it back.
  job_finished_ = !jobs_.look_up(purge_key_) || is_month(jobs_[job_record::completed_month]);
}

void PurgeProgram::print_report_record() {
  // The tasks are left alone if the ticket cannot be deleted.
  if (delete_job_ticket() && delete_job_tasks()) return;
  // Another station is at work on this job: the task in hand and its job are judged afresh.
  purge_key_.clear();
  // A successful read puts a task in hand that has yet to be judged, so the main loop must not
  // read past it.
  skip_next_read_ = tasks_.read(file_op_read_from_key);
}

bool PurgeProgram::delete_job_ticket() {
  // A job without a ticket has nothing to delete, which counts as success.
  return !tickets_.look_up(purge_key_) || tickets_.access(file_op_delete) == file_status_ok;
}

bool PurgeProgram::delete_job_tasks() {
  // When only completed tasks go, an open one ends this loop but not the job. With tasks done,
  // open, done, the first is deleted and the second stops the loop; the main loop then reads the
  // third, finds the same job selected and comes back here to delete it.
  while (!only_completed_tasks_ || is_month(tasks_[task_record::completed_month])) {
    if (!delete_and_list_task()) return false;
    if (!tasks_.read(file_op_read_next)) break;
    // A task of another job has been read but not judged, so it is kept for the main loop.
    skip_next_read_ = tasks_[task_record::client_job] != purge_key_;
    if (skip_next_read_) break;
  }
  return true;
}

bool PurgeProgram::delete_and_list_task() {
  // Printing the line may break the page, so the counts are saved to be put back if the attempt
  // fails. The record text is copied because the reads below replace the record.
  const ReportState before = state();
  const std::string as_read = tasks_.record().text();
  const bool deleted = out().write_with([&] {
    // This may be a second try, after the printer took nothing and the delete was undone.
    state() = before;
    // The task is read again by its key and compared with the copy, so one that has changed or
    // gone since it was selected is not deleted. The line is printed after the delete has
    // succeeded.
    if (!tasks_.read(file_op_read_key) || tasks_.record().text() != as_read ||
        tasks_.access(file_op_delete) != file_status_ok) {
      return false;
    }
    print_deleted_task_line();
    return true;
  });
  // Takes back the lines and records counted by a failed attempt, so the final count covers
  // deleted tasks.
  if (!deleted) state() = before;
  return deleted;
}

void PurgeProgram::print_deleted_task_line() {
  using namespace task_record;
  // On a screen page of 24 lines the header counts as 12, which leaves 12 tasks: the last is
  // printed with 23 lines used, and at 24 the page breaks.
  if (state().lines_used >= state().page_length) break_page();
  const auto date_text = [&](const DateFields& date) {
    // The year decides here whether a date is filled in, whichever order the date is shown in.
    return is_blank(tasks_[date.year]) ? " "
                                       : display_date(tasks_[date], frame().options.date_order);
  };
  out().print_line(PrintMask(detail_mask)(
      tasks_[client_code], tasks_[job_number], tasks_[task_code], tasks_[department_code],
      tasks_[employee_code], numeric_value(tasks_[estimated_hours]),
      numeric_value(tasks_[estimated_amount]), date_text(due_date), date_text(in_date),
      date_text(completed_date), tasks_[status_code]));
  ++state().lines_used;
  ++state().records_printed;
}

void PurgeProgram::print_page_header() {
  if (state().screen_output) {
    // The first screen page opens with an empty line and later ones with the mark. The page number
    // is raised by hand because `start_page` is used for the printer alone.
    out().print_line(state().page_number > 0 ? page_top_mark : "");
    ++state().page_number;
  } else {
    start_page();
  }
  const auto print_from = [&](std::size_t column, std::string_view text) {
    out().advance_to_column(column);
    out().print_line(text);
  };
  out().print_line(PrintMask(title_mask)(run_date_text(run_time_), run_clock_text(run_time_),
                                         state().page_number));
  print_from(45, "Job  Havrel");
  out().print_line();
  print_from(32, "(for  Client-Job " + client_job_text(range_.from) + " thru " +
                     client_job_text(range_.thru) + ")");
  if (only_completed_tasks_) print_from(37, "(deleting  only completed tasks)");
  if (only_closed_jobs_) print_from(35, "(deleting only tasks of closed jobs)");
  if (only_completed_jobs_) print_from(33, "(deleting  only tasks of completed jobs)");
  out().print_line();
  out().print_line(column_heads);
  out().print_line(dash_line);
  state().lines_used = header_lines;
  out().flush();
}

void PurgeProgram::print_report_end() {
  print_termination_message();
  // The record count rises with each deleted task, so zero means that nothing was deleted and the
  // list would otherwise end without saying so.
  if (state().records_printed == 0) out().print_line("     0 TASKS DELETED.");
  if (state().screen_output) {
    out().print_line(report_end_mark);
  } else {
    print_end_strings();
  }
}

}  // namespace havrel
