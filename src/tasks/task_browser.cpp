#include "tasks/task_browser.h"

#include <utility>

#include "forms/record_message.h"
#include "runtime/decoration.h"
#include "runtime/text.h"
#include "tasks/task_form.h"
#include "tasks/task_window.h"

namespace havrel {
namespace {

constexpr const char* highest_task_code = "\xFF\xFF\xFF";

}  // namespace

FileStatus TaskBrowser::access_main_file(FileOp function_code, EntryMode mode) {
  if (function_code != file_op_read_next && function_code != file_op_read_previous) {
    const FileStatus status = tasks_.access(function_code);
    // This is how the engine reads back its own rewrite, and finds another station's.
    if (function_code == file_op_return_to_mark && status == file_status_ok) {
      group_.follow_stored_task();
    }
    return status;
  }

  const bool before_write = std::exchange(delete_in_hand_, false) || mode == EntryMode::changing;
  // With no current task, as beyond either end of the file, there is no job to leave.
  if (tasks_.access(file_op_mark_position) != file_status_ok) return tasks_.access(function_code);

  const TaskPlace current = place_of(tasks_.key_value());
  if (before_write && read_other_task(current)) return file_status_ok;
  return skip_rest_of_job(current.client_job, function_code);
}

void TaskBrowser::review_search_criteria(SearchCriteria& criteria) {
  kept_task_criterion_ = criteria[task_field::task];
  criteria.erase(task_field::task);
  resume_at_ = {};
}

void TaskBrowser::enter_job() {
  const std::string client_job(tasks_[task_record::client_job]);
  group_.load(client_job);
  if (resume_at_.client_job == client_job) group_.seek(resume_at_.task_code);
  if (!is_blank(kept_task_criterion_)) select_searched_task();
  resume_at_ = {};
  kept_task_criterion_.clear();
  group_.read_selected();
}

void TaskBrowser::select_searched_task() {
  if (group_.seek(kept_task_criterion_)) return;
  if (!group_.is_full()) {
    group_.select(1);
    return;
  }
  // A long job is read to its end before the task is given up.
  group_.seek(highest_task_code);
  screen_.beep();
}

void TaskBrowser::task_rewritten() {
  // Under a new code the task has a new place in its job, which the engine enters afresh.
  const TaskPlace place = place_of(tasks_.record().text());
  if (place.task_code != place_of(group_.selected_task()).task_code) resume_at_ = place;
}

bool TaskBrowser::prepare_delete(bool whole_job) {
  const TaskPlace shown = place_of(tasks_.record().text());
  if (whole_job && !delete_job_tasks(shown.client_job)) {
    show_record_message(screen_, RecordMessage::changed);
    group_.load(shown.client_job);
    group_.seek(shown.task_code);
    group_.read_selected();
    return false;
  }
  resume_at_ = shown;
  delete_in_hand_ = true;
  return true;
}

bool TaskBrowser::delete_job_tasks(const std::string& client_job) {
  screen_.set_normal_colour();
  screen_.show_row_message(task_message_row, "Deleting all tasks for job " + client_job);
  screen_.refresh();

  bool refused = false;
  while (!refused && read_first_task(client_job) && read_next_task(client_job)) {
    refused = tasks_.access(file_op_delete) != file_status_ok;
  }
  // If another station has emptied the job, the read has landed on a task of some other job. That
  // one must not be current, and the engine then finds that there is nothing left to delete.
  if (!read_first_task(client_job)) tasks_.look_up(client_job);

  blank_row(screen_, task_message_row);
  return !refused;
}

TaskBrowser::TaskPlace TaskBrowser::place_of(std::string_view task) {
  return {std::string(task_record::client_job.in(task)),
          std::string(task_record::task_code.in(task))};
}

bool TaskBrowser::read_first_task(const std::string& client_job) {
  return tasks_.read_from(client_job) && tasks_[task_record::client_job] == client_job;
}

bool TaskBrowser::read_next_task(const std::string& client_job) {
  return tasks_.read(file_op_read_next) && tasks_[task_record::client_job] == client_job;
}

bool TaskBrowser::read_other_task(const TaskPlace& place) {
  return read_first_task(place.client_job) &&
         (tasks_[task_record::task_code] != place.task_code || read_next_task(place.client_job));
}

FileStatus TaskBrowser::skip_rest_of_job(const std::string& client_job, FileOp step) {
  if (step == file_op_read_previous) {
    tasks_.read_from(client_job);
    return tasks_.access(file_op_read_previous);
  }
  if (!tasks_.read_from(client_job + highest_task_code)) return file_status_end_reached;
  return tasks_[task_record::client_job] == client_job ? tasks_.access(step) : file_status_ok;
}

}  // namespace havrel
