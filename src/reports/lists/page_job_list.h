#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "reports/engine/report_output.h"
#include "reports/lists/listed_task.h"

namespace havrel {

/// The names of the clients and jobs on a page whose task lines have only their codes.
class PageJobList {
 public:
  /// The list stands under a rule that is `width` columns wide.
  explicit PageJobList(std::size_t width);

  int jobs_on_page() const { return static_cast<int>(entries_.size()); }

  /// Adds the task's job unless the page has it already.
  void collect_page_job(ListedTask& task);

  /// Prints the list at the foot of the `lines_left` on the page, and empties it.
  void print_page_job_list(ReportOutput& out, int lines_left);

 private:
  struct Entry {
    std::string client_job;
    std::string line;
  };

  std::string heading_;
  std::vector<Entry> entries_;
};

}  // namespace havrel
