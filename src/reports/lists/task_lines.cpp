/*
 * Joins the column pieces of a list into the heads and print masks of one layout, so that both
 * layouts share the same details.
 */
#include "reports/lists/task_lines.h"

#include <string>

namespace havrel {
namespace {

/// The `part` of the line that holds the details, from end to end.
std::string details_line(const TaskColumns& columns, bool two_line_layout,
                         std::string_view Columns::*part) {
  const Columns& beginning = two_line_layout ? columns.job_line : columns.one_line;
  return std::string(beginning.*part).append(columns.details.*part);
}

}  // namespace

TaskLines::TaskLines(const TaskColumns& columns, bool two_line_layout)
    : two_line_layout_(two_line_layout),
      client_mask_(columns.client_line.fields),
      details_mask_(details_line(columns, two_line_layout, &Columns::fields)) {
  // The client line has no dashes, so the two-line layout has three heads and the other has two.
  // The dash line must stay last, as its length sets the width of the job list.
  if (two_line_layout) column_heads_.emplace_back(columns.client_line.labels);
  column_heads_.push_back(details_line(columns, two_line_layout, &Columns::labels));
  column_heads_.push_back(details_line(columns, two_line_layout, &Columns::dashes));
}

}  // namespace havrel
