#pragma once

#include <string_view>

#include "reports/lists/task_list_program.h"

namespace havrel {

/// The tasks with a run of pages for each client.
class ClientTaskList final : public TaskListProgram {
 public:
  explicit ClientTaskList(Frame& frame);

 private:
  bool parse_report_selection(std::string_view selection) override;
  Verdict filter_task() override;
  void start_group_if_new() override;
  void print_task() override;

  Range clients_;
};

}  // namespace havrel
