#pragma once

#include <string_view>

#include "reports/lists/task_list_program.h"

namespace havrel {

/// The tasks of the whole company by due date, with their estimates and the totals of those.
class CompanyTaskList final : public TaskListProgram {
 public:
  explicit CompanyTaskList(Frame& frame);

 private:
  bool parse_report_selection(std::string_view selection) override;
  Verdict filter_task() override;
  void print_task() override;
  void print_report_end() override;

  void print_estimate_totals();

  Range tasks_;
  Range departments_;
  Range employees_;
  Range due_dates_;
  Range client_jobs_;
  double total_hours_ = 0;
  double total_amount_ = 0;
};

}  // namespace havrel
