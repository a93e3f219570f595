#include "tasks/task_browser.h"

#include <utility>

#include "platform/program_error.h"
#include "runtime/decoration.h"
#include "runtime/text.h"
#include "tasks/task_form.h"
#include "tasks/task_window.h"

namespace havrel {
namespace {

constexpr const char* highest_task_code = "\xFF\xFF\xFF";

}  // namespace

FileStatus TaskBrowser::access_main_file(FileOp function_code, EntryMode mode) {
  if (function_code == file_op_delete && !job_to_delete_.empty()) {
    return delete_whole_job(job_to_delete_);
  }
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
  if (before_write && job_to_delete_.empty() && read_other_task(current)) return file_status_ok;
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

void TaskBrowser::prepare_rewrite() { resume_at_ = place_of(tasks_.record().text()); }

void TaskBrowser::prepare_delete(bool whole_job) {
  const TaskPlace shown = place_of(tasks_.record().text());
  job_to_delete_ = whole_job ? shown.client_job : "";
  resume_at_ = shown;
  delete_in_hand_ = true;
}

FileStatus TaskBrowser::delete_whole_job(const std::string& client_job) {
  screen_.set_normal_colour();
  screen_.show_row_message(task_message_row, "Deleting all tasks for job " + client_job);
  screen_.refresh();

  // The task shown goes last, so that the file is left as after the delete of that task alone.
  tasks_.access(file_op_mark_position);
  const std::string shown_key = tasks_.key_value();
  const std::string as_read = tasks_.marked_record();
  const std::string shown_code(task_record::task_code.in(as_read));
  FileStatus status = file_status_ok;
  files_.write_all_or_none([&] {
    // Each read steps on from the task before, so that the loop ends whatever the file does.
    for (bool found = read_first_job_task(tasks_, client_job); found;
         found = read_next_task(client_job)) {
      // Nobody else can write meanwhile: only the database itself can turn this down.
      if (tasks_[task_record::task_code] != shown_code &&
          tasks_.access(file_op_delete) != file_status_ok) {
        throw ProgramError(ErrorNumber::file_damaged, "the database kept a task of the job",
                           std::string(task_record::file.name), "delete");
      }
    }
    tasks_.key_value() = shown_key;
    const bool as_shown = tasks_.access(file_op_return_to_mark) == file_status_ok &&
                          tasks_.record().text() == as_read;
    status = as_shown ? tasks_.access(file_op_delete) : file_status_changed;
    return status == file_status_ok;
  });
  blank_row(screen_, task_message_row);
  if (status == file_status_ok) job_to_delete_.clear();
  return status;
}

TaskBrowser::TaskPlace TaskBrowser::place_of(std::string_view task) {
  return {std::string(task_record::client_job.in(task)),
          std::string(task_record::task_code.in(task))};
}

bool TaskBrowser::read_next_task(const std::string& client_job) {
  return tasks_.read(file_op_read_next) && tasks_[task_record::client_job] == client_job;
}

bool TaskBrowser::read_other_task(const TaskPlace& place) {
  return read_first_job_task(tasks_, place.client_job) &&
         (tasks_[task_record::task_code] != place.task_code || read_next_task(place.client_job));
}

FileStatus TaskBrowser::skip_rest_of_job(const std::string& client_job, FileOp step) {
  if (step == file_op_read_previous) {
    read_first_job_task(tasks_, client_job);
    return tasks_.access(file_op_read_previous);
  }
  if (!tasks_.read_from(client_job + highest_task_code)) return file_status_end_reached;
  return tasks_[task_record::client_job] == client_job ? tasks_.access(step) : file_status_ok;
}

}  // namespace havrel
