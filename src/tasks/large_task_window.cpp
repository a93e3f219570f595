/*
 * Runs a closed loop on the task group it shares with the form: a pass draws the rows and the
 * names behind the selected task's codes, waits for a key, then leaves or moves the selection. The
 * selection lives in the group, so it stays where the operator left it once the window is gone.
 * Moving may leave another task in the record buffer, and the caller has to read the selected one
 * again.
 */
#include "tasks/large_task_window.h"

#include "platform/code_page.h"
#include "runtime/decoration.h"

namespace havrel {
namespace {

constexpr std::string_view heading =
    "Tsk──Est hrs──Est $───Dpt──Emp───Due────────In─────Complete──Sts──Clnt─Job";
constexpr std::string_view key_line = "<F2>=Change   <↑>/<↓>/<PgUp>/<PgDn>/<Home>/<End>=Scroll";

// One cell of border on either side of the rows and columns inside: ten lines of tasks give a
// frame twelve rows high.
constexpr Rectangle frame_area{large_window.first_row - 1, window_left_column - 1,
                               window_right_column - window_left_column + 3,
                               large_window.lines + 2};

}  // namespace

Key LargeTaskWindow::browse_task_window() {
  const Screen::State saved = screen_.rtm_save_screen();
  draw_frame();
  for (;;) {
    window_.draw_task_window(group_);
    show_selected_task_info();
    const Key key = screen_.wait_any_key();
    if (key == function_key(2) || key == enter_key || key == escape_key) {
      screen_.rtm_restore_screen(saved);
      return key;
    }
    if (key == page_up_key || key == page_down_key) {
      page_task_window(key == page_up_key ? -1 : 1);
    } else {
      move_in_job_tasks(group_, key, screen_);
    }
  }
}

void LargeTaskWindow::draw_frame() {
  screen_.show_cursor(false);
  rtm_draw_window_frame(screen_, options_.window, frame_area);
  screen_.print_at({frame_area.top, window_left_column}, to_code_page(heading));
  screen_.set_normal_colour();
  for (const int column : {frame_area.left, frame_area.right()}) {
    screen_.print_at({large_window.middle_row(), column}, to_code_page("░"));
  }
  screen_.show_bottom_message(to_code_page(key_line));
}

void LargeTaskWindow::show_selected_task_info() {
  const std::string category(task_record::task_code.in(group_.selected_task()));
  const std::string employee(task_record::employee_code.in(group_.selected_task()));
  screen_.set_normal_colour();
  screen_.print_at({task_message_row, 5}, category + '-' + lookups_.category_name(category).text);
  screen_.print_at({task_message_row, 40}, employee + '-' + lookups_.employee_name(employee).text);
}

void LargeTaskWindow::page_task_window(int direction) {
  if (group_.count() < large_window.lines) return;
  // One line of the old page stays in view.
  group_.select(group_.selected_entry() + direction * (large_window.lines - 1));
}

}  // namespace havrel
