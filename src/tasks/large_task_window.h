#pragma once

#include "frame/frame.h"
#include "tasks/job_task_group.h"
#include "tasks/task_lookups.h"
#include "tasks/task_window.h"

namespace havrel {

/// The window of ten tasks that F10 opens over the form.
class LargeTaskWindow {
 public:
  LargeTaskWindow(Frame& frame, JobTaskGroup& group, TaskLookups& lookups)
      : frame_(frame), screen_(frame.screen), group_(group), lookups_(lookups) {}

  /// Lets the operator select a task of the group, and puts the screen back. Returns the key that
  /// closed the window: F2, Enter or Esc.
  Key browse_task_window();

 private:
  void draw_frame();
  void show_selected_task_info();
  void page_task_window(int direction);

  Frame& frame_;
  SuiteScreen& screen_;
  JobTaskGroup& group_;
  TaskLookups& lookups_;
  TaskWindow window_{frame_, large_window};
};

}  // namespace havrel
