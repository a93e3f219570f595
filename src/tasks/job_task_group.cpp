/*
 * Keeps a stretch of one job's tasks in memory, in key order, with one of them selected. Moving
 * past either end reads up to half a group more from the file and drops as many at the other end
 * as the limit demands. Entries are copies, so read_selected fetches the stored task anew and
 * refreshes its copy.
 */
#include "tasks/job_task_group.h"

#include <algorithm>

#include "platform/program_error.h"

namespace havrel {
namespace {

std::string key_of(std::string_view task) { return task_record::file.key_paths[0].key_of(task); }

std::string_view code_of(std::string_view task) { return task_record::task_code.in(task); }

}  // namespace

bool read_first_job_task(TaskFile& tasks, std::string_view client_job) {
  // A key's blank end is left out of the read, which must not happen to a blank job number.
  const std::string lowest_task_code(task_record::task_code.width, '\0');
  // The read may land on a later job's task if this job has none, hence the comparison.
  return tasks.read_from(std::string(client_job) + lowest_task_code) &&
         tasks[task_record::client_job] == client_job;
}

void JobTaskGroup::load(std::string_view client_job) {
  group_key_ = client_job;
  entries_ = read_on(read_first_job_task(tasks_, group_key_), file_op_read_next, group_limit);
  selected_entry_ = 1;
}

// Entries count from 1, and an empty group also gives 1.
void JobTaskGroup::select(int entry) { selected_entry_ = std::max(1, std::min(entry, count())); }

bool JobTaskGroup::move_down() {
  if (selected_entry_ >= count()) return extend_group_forward();
  ++selected_entry_;
  return true;
}

bool JobTaskGroup::move_up() {
  if (selected_entry_ == 1) return extend_group_backward();
  --selected_entry_;
  return true;
}

bool JobTaskGroup::seek(std::string_view task_code) {
  if (entries_.empty()) return false;
  selected_entry_ = 1;
  // Relies on ascending codes: the first one not below task_code is either the match or proof that
  // there is none ahead.
  while (code_of(selected_task()) < task_code) {
    if (!move_down()) break;
  }
  return code_of(selected_task()) == task_code;
}

void JobTaskGroup::read_selected() {
  if (entries_.empty() || !tasks_.look_up(key_of(selected_task()))) {
    throw ProgramError(ErrorNumber::record_gone, "", std::string(task_record::file.name),
                       describe(file_op_read_key));
  }
  follow_stored_task();
}

void JobTaskGroup::follow_stored_task() {
  const std::string& stored = tasks_.record().text();
  const auto held = std::ranges::find(entries_, key_of(stored), key_of);
  if (held != entries_.end()) *held = stored;
}

bool JobTaskGroup::extend_group_forward() {
  // A group that is not full already ends with the job's last task.
  if (!is_full()) return false;
  const std::string last_key = key_of(entries_.back());
  bool have_record = tasks_.read_from(last_key);
  // If the last task is still on file, the read finds it again and must step past it; if it is
  // gone, the read is already on a later one.
  if (have_record && key_of(tasks_.record().text()) == last_key) {
    have_record = tasks_.read(file_op_read_next);
  }
  const std::vector<std::string> later = read_on(have_record, file_op_read_next, group_limit / 2);
  if (later.empty()) return false;

  entries_.erase(entries_.begin(), entries_.begin() + std::ssize(later));
  // With 10 held and 3 later ones, 7 remain and entry 8, the first new one, is selected.
  selected_entry_ = count() + 1;
  entries_.insert(entries_.end(), later.begin(), later.end());
  return true;
}

bool JobTaskGroup::extend_group_backward() {
  // Puts the file on the selected task, from which the reads go backward.
  read_selected();
  const std::vector<std::string> earlier =
      read_on(tasks_.read(file_op_read_previous), file_op_read_previous, group_limit / 2);
  if (earlier.empty()) return false;

  // They were read backward, so they are put in reversed to restore key order.
  entries_.insert(entries_.begin(), earlier.rbegin(), earlier.rend());
  entries_.resize(std::min(count(), group_limit));
  // Of 3 earlier tasks the third is the one right before the old first entry.
  selected_entry_ = static_cast<int>(earlier.size());
  return true;
}

std::vector<std::string> JobTaskGroup::read_on(bool have_record, FileOp step, int limit) {
  std::vector<std::string> found;
  while (have_record && tasks_[task_record::client_job] == group_key_ &&
         std::ssize(found) < limit) {
    found.push_back(tasks_.record().text());
    have_record = tasks_.read(step);
  }
  return found;
}

}  // namespace havrel
