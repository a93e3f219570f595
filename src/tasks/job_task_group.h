#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masterfiles/data_files.h"

namespace havrel {

/// Reads the job's first task. If it has none, the file is left just past the job's place.
bool read_first_job_task(TaskFile& tasks, std::string_view client_job);

/// Up to 80 consecutive tasks of one job, held in memory in key order, one of them selected.
/// Whatever reads the task file here changes its record buffer and its position; `read_selected`
/// puts both right again.
class JobTaskGroup {
 public:
  explicit JobTaskGroup(TaskFile& tasks) : tasks_(tasks) {}

  /// Holds the first tasks of the job, and selects the first.
  void load(std::string_view client_job);

  const std::vector<std::string>& entries() const { return entries_; }
  int count() const { return static_cast<int>(entries_.size()); }
  bool is_full() const { return count() == group_limit; }

  /// Entries are numbered from 1.
  int selected_entry() const { return selected_entry_; }
  const std::string& selected_task() const { return entries_.at(selected_entry_ - 1); }

  /// Selects the entry, or the held one nearest to it.
  void select(int entry);

  /// Selects the next or the previous task, reading on past those held. False at the job's end.
  bool move_down();
  bool move_up();

  /// Selects the first task, from those held on, whose code is at least `task_code`; failing that,
  /// the job's last. Returns whether it has that very code.
  bool seek(std::string_view task_code);

  /// Makes the selected task, as it is stored now, the task file's current record. Error 80 if it
  /// has gone.
  void read_selected();

  /// Brings the held copy of the task in the record buffer, if there is one, up to date.
  void follow_stored_task();

 private:
  static constexpr int group_limit = 80;

  bool extend_group_forward();
  bool extend_group_backward();
  std::vector<std::string> read_on(bool have_record, FileOp step, int limit);

  TaskFile& tasks_;
  std::string group_key_;
  std::vector<std::string> entries_;
  int selected_entry_ = 1;
};

}  // namespace havrel
