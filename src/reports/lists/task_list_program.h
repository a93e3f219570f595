#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/lists/list_program.h"
#include "reports/lists/listed_task.h"
#include "reports/lists/page_job_list.h"
#include "reports/lists/task_lines.h"

namespace havrel {

enum class TaskLayout { one_line, one_line_with_job_list, two_lines };

/// Two lines for the option "D", otherwise one line and the job list.
TaskLayout layout_of(std::string_view option);

/// A list of the tasks along one key path. A report adds its ranges, its groups and its lines.
class TaskListProgram : public ListProgram {
 protected:
  TaskListProgram(Frame& frame, const ListStyle& style, TaskKey order);

  /// The verdict of the report's ranges; the completed and held options are applied after it.
  virtual Verdict filter_task() = 0;

  /// Called for each selected task, before room is made for it.
  virtual void start_group_if_new() {}

  /// The task's line or lines, for which the page has room.
  virtual void print_task() = 0;

  std::vector<DataFile*> report_files() override { return task_.files(); }
  void set_up_report_headings() final;
  Verdict filter_report_record() final;
  void print_report_record() final;
  void print_page_footer() final;

  /// The spacing, completed and held options.
  void read_task_options(std::string_view selection);

  /// What the criteria say of completed tasks: "including" for the option "Y", and "excluding" for
  /// every other, although only "N" leaves them out.
  std::string including_or_excluding() const { return says_including_ ? "including" : "excluding"; }

  void use_layout(TaskLayout layout, const TaskColumns& columns);

  /// Prints the task as `use_layout` has chosen; `details` fill the columns of that name.
  template <typename... Details>
  void print_task_lines(std::string_view description, const Details&... details) {
    lines_->print(out(), task_, description, details...);
  }

  int jobs_on_page() const { return job_list_ ? job_list_->jobs_on_page() : 0; }

  /// For the lists with a run of pages for each department or employee: takes the tasks of the
  /// `groups` that are due by `through`, and returns that date as the criteria show it.
  std::string select_groups_due_by(Range groups, const Date& through);
  /// That selection's verdict on the task, which is in the group `code`.
  Verdict place_in_groups_due_by(std::string_view code);

  ListedTask& task() { return task_; }

 private:
  ListedTask task_;
  bool says_including_ = false;
  bool leaves_completed_out_ = false;
  bool leaves_held_out_ = false;
  std::optional<TaskLines> lines_;
  std::optional<PageJobList> job_list_;
  Range groups_;
  std::string through_ymd_;
};

}  // namespace havrel
