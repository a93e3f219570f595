#pragma once

#include <string_view>

#include "reports/lists/task_list_program.h"

namespace havrel {

/// The tasks that are on hold, by due date or by client and job.
class HoldReport final : public TaskListProgram {
 public:
  explicit HoldReport(Frame& frame);

 private:
  bool parse_report_selection(std::string_view selection) override;
  Verdict filter_task() override;
  void print_task() override;

  Range client_jobs_;
};

}  // namespace havrel
