#pragma once

#include <string_view>

#include "reports/lists/list_program.h"
#include "reports/lists/listed_task.h"
#include "runtime/print_mask.h"

namespace havrel {

/// A stretch of columns, drawn as it stands on the page: labels, dashes and a print mask.
struct Columns {
  std::string_view labels;
  std::string_view dashes{};
  std::string_view fields;
};

/// The columns of a list that has both layouts.
struct TaskColumns {
  /// How a single line begins: description, client code, job number.
  Columns one_line;
  /// The whole first of two lines, without dashes: client code, client name, description.
  Columns client_line;
  /// How the second of two lines begins: job number, job description.
  Columns job_line;
  /// How `one_line` and `job_line` go on.
  Columns details;
};

/// The heads and the task lines of one of the two layouts.
class TaskLines {
 public:
  TaskLines(const TaskColumns& columns, bool two_line_layout);

  /// The last is the dash line.
  const Lines& column_heads() const { return column_heads_; }

  template <typename... Details>
  void print(ReportOutput& out, ListedTask& task, std::string_view description,
             const Details&... details) const {
    if (two_line_layout_) {
      out.print_line(client_mask_(task.client_code(), task.client_name(), description));
      out.print_line(details_mask_(task.job_number(), task.job_description(), details...));
    } else {
      out.print_line(details_mask_(description, task.client_code(), task.job_number(), details...));
    }
  }

 private:
  bool two_line_layout_;
  PrintMask client_mask_;
  PrintMask details_mask_;
  Lines column_heads_;
};

}  // namespace havrel
