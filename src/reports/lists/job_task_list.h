#pragma once

#include <string>
#include <string_view>

#include "reports/lists/task_list_program.h"

namespace havrel {

/// The tasks job by job, under a heading that is repeated when a job runs over a page.
class JobTaskList final : public TaskListProgram {
 public:
  explicit JobTaskList(Frame& frame);

 private:
  bool parse_report_selection(std::string_view selection) override;
  Verdict filter_task() override;
  void start_group_if_new() override;
  void print_task() override;
  void print_page_header() override;

  void print_job_group_heading();

  Range client_jobs_;
  bool page_per_job_ = false;
  /// Both are empty until the first task is printed.
  std::string open_job_;
  std::string job_heading_;
};

}  // namespace havrel
