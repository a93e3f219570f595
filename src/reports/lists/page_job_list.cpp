/*
 * Gathers the distinct jobs of a page as finished lines and prints them at its foot, then starts
 * empty for the next page.
 */
#include "reports/lists/page_job_list.h"

#include <algorithm>

#include "runtime/print_mask.h"

namespace havrel {
namespace {

const PrintMask entry_mask(R"( \  \-\  \  \                              \   )"
                           R"(\                                                \)");

}  // namespace

PageJobList::PageJobList(std::size_t width)
    : heading_(" ----------------CLIENT-----------------------------JOB") {
  heading_.resize(width, '-');
}

void PageJobList::collect_page_job(ListedTask& task) {
  const std::string_view client_job = task.client_job();
  const auto is_this_job = [&](const Entry& entry) { return entry.client_job == client_job; };
  if (std::ranges::any_of(entries_, is_this_job)) return;
  // The line is made up now, while the task is in hand; by the time the list is printed, other
  // tasks have been read.
  entries_.push_back(
      {std::string(client_job), entry_mask(task.client_code(), task.job_number(),
                                           task.client_name(), task.job_description())});
}

void PageJobList::print_page_job_list(ReportOutput& out, int lines_left) {
  // With 20 lines left and 5 jobs, 14 blank lines, the heading and 5 entries fill the page. With
  // too few lines left, no blank ones are printed.
  for (int spare = lines_left - jobs_on_page() - 1; spare > 0; --spare) out.print_line();
  out.print_line(heading_);
  for (const Entry& entry : entries_) out.print_line(entry.line);
  entries_.clear();
}

}  // namespace havrel
