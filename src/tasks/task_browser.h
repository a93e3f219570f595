#pragma once

#include <string>
#include <string_view>

#include "forms/entry_hooks.h"
#include "frame/suite_screen.h"
#include "masterfiles/data_files.h"
#include "tasks/job_task_group.h"

namespace havrel {

/// Makes the form engine, which steps from record to record, browse the task file job by job, and
/// keeps the group on the job that is shown.
class TaskBrowser {
 public:
  TaskBrowser(FileGateway& files, TaskFile& tasks, JobTaskGroup& group, SuiteScreen& screen)
      : files_(files), tasks_(tasks), group_(group), screen_(screen) {}

  /// A read of the next record brings the first task of the next job, and one of the previous
  /// record the last task of the job before. Ahead of a write, when the engine looks for a record
  /// to go on from, either brings another task of the same job if there is one, unless the whole
  /// job is to go. The delete of a whole job takes all its tasks in one write, or none.
  FileStatus access_main_file(FileOp function_code, EntryMode mode);

  /// Takes the task criterion out of the search: it only selects within the first job found.
  void review_search_criteria(SearchCriteria& criteria);

  /// Holds the job of the task in the record, and puts the task to be shown in its place.
  void enter_job();

  /// Before the engine deletes the current task. For `whole_job`, the delete that follows takes
  /// every task of the job with it.
  void prepare_delete(bool whole_job);

  /// Before the engine rewrites the task in the record. Under a new code the task has a new place
  /// in its job, which the engine then enters afresh.
  void prepare_rewrite();

 private:
  struct TaskPlace {
    std::string client_job;
    std::string task_code;
  };

  /// Of a task's record, or of its key.
  static TaskPlace place_of(std::string_view task);

  void select_searched_task();
  /// The current task as it was read, and the others of its job as they are on file now, all in one
  /// write. Another station can only have changed the current one, and the status then says so.
  FileStatus delete_whole_job(const std::string& client_job);
  bool read_next_task(const std::string& client_job);
  bool read_other_task(const TaskPlace& place);
  FileStatus skip_rest_of_job(const std::string& client_job, FileOp step);

  FileGateway& files_;
  TaskFile& tasks_;
  JobTaskGroup& group_;
  SuiteScreen& screen_;
  std::string kept_task_criterion_;
  /// Where the selection goes if the next job entered is this one: the last task to be written.
  TaskPlace resume_at_;
  bool delete_in_hand_ = false;
  /// The client and job whose tasks all go with the next delete; empty for one task alone.
  std::string job_to_delete_;
};

}  // namespace havrel
