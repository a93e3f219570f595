#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/lists/task_list_program.h"

namespace havrel {

/// The tasks due by a date, with a run of pages for each department.
class DepartmentTaskList final : public TaskListProgram {
 public:
  explicit DepartmentTaskList(Frame& frame);

 private:
  bool parse_report_selection(std::string_view selection) override;
  Verdict filter_task() override;
  void start_group_if_new() override;
  void print_task() override;
  std::vector<DataFile*> report_files() override;

  DepartmentFile department_file_;
};

}  // namespace havrel
