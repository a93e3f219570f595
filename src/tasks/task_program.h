/*
 * Joins the general entry form to the task file: the overrides are the points at which
 * EntryProgram hands over control, and several of them pass straight on to a helper object. Field
 * checks go to rules_, the choice of a lookup file to lookups_, and the file itself is tasks_. The
 * kept job, the recent tasks and the delete mark carry state from one hook call to the next.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "forms/entry_program.h"
#include "masterfiles/data_files.h"
#include "tasks/job_task_group.h"
#include "tasks/large_task_window.h"
#include "tasks/task_browser.h"
#include "tasks/task_field_rules.h"
#include "tasks/task_lookups.h"
#include "tasks/task_window.h"

namespace havrel {

/// KQDTASK: adds, finds, changes and deletes the tasks of jobs.
class TaskProgram final : public EntryProgram {
 public:
  explicit TaskProgram(Frame& frame);

  DataFile& main_file() override { return tasks_; }
  FileStatus access_main_file(FileOp function_code) override;
  void open_program_files() override;
  void close_program_files() override;

  // Adding and changing share one entry point, so a rule edited there takes effect in both.
  HookAnswer check_field_on_add(int field) override { return rules_.after_field_entry(field); }
  HookAnswer check_field_on_change(int field) override { return rules_.after_field_entry(field); }
  LookupFile select_lookup_file(int field) override { return lookups_.select_lookup_file(field); }
  void show_field_lookups(int field) override;
  // A false answer holds the form on the page it shows.
  bool event_page_change() override { return false; }

  HookAnswer event_new_record() override;
  HookAnswer check_record_before_add(WritePhase phase) override;
  // Without this, the next new task would still start with the kept job.
  void event_field_escape() override { kept_client_job_.clear(); }

  HookAnswer prepare_search_entry() override;
  HookAnswer review_search_criteria(SearchCriteria& criteria) override;
  HookAnswer check_search_candidate() override;
  std::optional<Key> event_command_key(Key last_key) override;

  HookAnswer prepare_record_change() override;
  HookAnswer check_record_before_rewrite(WritePhase phase) override;
  HookAnswer check_record_before_delete(WritePhase phase) override;

 private:
  void show_job_tasks();
  void show_selected_task();

  // Members are built in this order and destroyed in reverse, so one that refers to another must
  // stand below it.
  SuiteScreen& screen_;
  FileHandleLimit& file_handles_;
  TaskFile tasks_;
  TaskLookups lookups_;
  TaskFieldRules rules_;
  JobTaskGroup group_;
  TaskBrowser browser_;
  TaskWindow small_window_;
  LargeTaskWindow large_window_;

  /// The job that the next new task starts with, if any.
  std::string kept_client_job_;
  /// The last tasks added in this run, oldest first.
  std::vector<std::string> recent_tasks_;
  /// The last command key was Alt-F3.
  bool delete_all_mark_ = false;
};

}  // namespace havrel
