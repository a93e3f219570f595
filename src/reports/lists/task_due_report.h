#pragma once

#include <string>
#include <string_view>

#include "reports/lists/task_list_program.h"

namespace havrel {

/// The tasks due by a date, in the order in which they fall due.
class TaskDueReport final : public TaskListProgram {
 public:
  explicit TaskDueReport(Frame& frame);

 private:
  bool parse_report_selection(std::string_view selection) override;
  Verdict filter_task() override;
  void print_task() override;

  Range employees_;
  Range departments_;
  std::string due_thru_ymd_;
};

}  // namespace havrel
