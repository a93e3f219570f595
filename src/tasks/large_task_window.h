#pragma once

#include "frame/suite_screen.h"
#include "tasks/job_task_group.h"
#include "tasks/task_lookups.h"
#include "tasks/task_window.h"

namespace havrel {

/// The window of ten tasks that F10 opens over the form.
class LargeTaskWindow {
 public:
  LargeTaskWindow(SuiteScreen& screen, const SuiteOptions& options, JobTaskGroup& group,
                  TaskLookups& lookups)
      : screen_(screen), options_(options), group_(group), lookups_(lookups) {}

  /// Lets the operator select a task of the group, and puts the screen back. Returns the key that
  /// closed the window: F2, Enter or Esc.
  Key browse_task_window();

 private:
  void draw_frame();
  void show_selected_task_info();
  void page_task_window(int direction);

  SuiteScreen& screen_;
  const SuiteOptions& options_;
  JobTaskGroup& group_;
  TaskLookups& lookups_;
  TaskWindow window_{screen_, options_, large_window};
};

}  // namespace havrel
