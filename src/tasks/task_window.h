#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frame/suite_screen.h"
#include "runtime/print_mask.h"
#include "tasks/job_task_group.h"

namespace havrel {

inline constexpr int window_left_column = 4;
inline constexpr int window_right_column = 78;

/// The row below the task windows, for what is said about the job or the selected task.
inline constexpr int task_message_row = 23;

/// Where a window's lines are, and which of them shows the selected task.
struct WindowLayout {
  int first_row = 0;
  int lines = 0;
  int middle_offset = 0;

  constexpr int middle_row() const { return first_row + middle_offset; }
};

inline constexpr WindowLayout small_window{18, 3, 1};
inline constexpr WindowLayout large_window{11, 10, 4};

/// Moves the selection for Up, Down, Home or End, with a tone at the job's ends. Other keys do
/// nothing.
void move_in_job_tasks(JobTaskGroup& group, Key move, Console& console);

/// Draws tasks as one-line summaries.
class TaskWindow {
 public:
  TaskWindow(SuiteScreen& screen, const SuiteOptions& options, WindowLayout layout);

  /// The selected task, highlighted, on the middle line, and its neighbours around it.
  void draw_task_window(const JobTaskGroup& group);

  /// The tasks from the top line down, with no highlight.
  void draw_recent_tasks(std::span<const std::string> tasks) { draw_lines(tasks, 0); }

 private:
  void draw_lines(std::span<const std::string> tasks, int top_index);
  std::string task_line(std::string_view task) const;

  SuiteScreen& screen_;
  const SuiteOptions& options_;
  WindowLayout layout_;
  PrintMask task_line_mask_;
};

}  // namespace havrel
