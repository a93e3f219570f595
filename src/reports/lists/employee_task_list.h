#pragma once

#include <string>
#include <string_view>

#include "reports/lists/task_list_program.h"

namespace havrel {

/// The tasks due by a date, with a run of pages for each employee and room to write a new status.
class EmployeeTaskList final : public TaskListProgram {
 public:
  explicit EmployeeTaskList(Frame& frame);

 private:
  bool parse_report_selection(std::string_view selection) override;
  Verdict filter_task() override;
  void start_group_if_new() override;
  void print_task() override;
};

}  // namespace havrel
