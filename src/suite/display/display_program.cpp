/*
 * Lets the user page through the station's report file on the whole terminal. The program reads
 * the file into a ReportText, which splits it into lines, and a ReportView then loops until Esc:
 * fit the window, draw it, wait for a key, move. Moving changes only the window's offsets and may
 * overshoot; the fitting at the start of the next round brings them back into range.
 */
#include "suite/display/display_program.h"

#include <algorithm>

#include "platform/code_page.h"
#include "suite/display/report_text.h"
#include "suite/launcher/text_files.h"

namespace havrel {
namespace {

constexpr int header_rows = 2;
constexpr int footer_rows = 2;
constexpr int sideways_step = 20;

/// "first-last of total", for a window of `extent` that starts after `skipped`.
std::string stretch_text(int skipped, int extent, int total) {
  // With 20 lines skipped, an extent of 21 and a total of 30, this gives "21-30 of 30".
  return std::to_string(skipped + 1) + '-' + std::to_string(std::min(skipped + extent, total)) +
         " of " + std::to_string(total);
}

/// A window on the report, as large as the terminal allows.
class ReportView {
 public:
  ReportView(SuiteScreen& screen, const ReportText& report) : screen_(screen), report_(report) {}

  void browse() {
    for (;;) {
      // It has to come before the drawing: it takes up a new terminal size and also corrects what
      // the last move did to the offsets.
      fit_to_terminal();
      draw();
      const Key key = screen_.wait_key_or_resize();
      if (key == escape_key) return;
      if (key != terminal_resized) move(key);
    }
  }

 private:
  int height() const { return size_.rows - header_rows - footer_rows; }

  void fit_to_terminal() {
    const Size terminal = screen_.terminal_size();
    // A terminal smaller than the standard screen is treated as if it had the standard size, so
    // that height() does not shrink with it.
    size_ = {std::max(terminal.rows, standard_screen.rows),
             std::max(terminal.columns, standard_screen.columns)};
    // The inner max keeps the upper bound from falling below 0 for a report shorter than the
    // window, as std::clamp needs bounds in order.
    top_ = std::clamp(top_, 0, std::max(report_.line_count() - height(), 0));
    left_ = std::clamp(left_, 0, std::max(report_.width() - size_.columns, 0));
  }

  void move(Key key) {
    if (key == up_key || key == down_key) {
      top_ += key == up_key ? -1 : 1;
    } else if (key == page_up_key || key == page_down_key) {
      top_ += key == page_up_key ? -height() : height();
    } else if (key == left_key || key == right_key) {
      left_ += key == left_key ? -sideways_step : sideways_step;
    } else if (key == home_key) {
      top_ = left_ = 0;
    } else if (key == end_key) {
      // One past the last line on purpose: the clamp then puts the last full window on the screen.
      top_ = report_.line_count();
    } else {
      screen_.beep();
    }
  }

  void draw() {
    screen_.clear(size_);
    screen_.clear_screen_with_header();
    const int end = std::min(top_ + height(), report_.line_count());
    // The line at top_ goes to row 3, just under the two header rows.
    for (int line = top_; line < end; ++line) draw_line(line, header_rows + 1 + line - top_);

    screen_.set_message_colour();
    screen_.show_row_message(size_.rows - 1, position_text());
    screen_.set_prompt_colour();
    screen_.show_row_message(size_.rows, "<Arrows>   <PgUp>/<PgDn>   <Home>/<End>   <Esc>=Exit");
  }

  void draw_line(int line, int row) {
    if (report_.is_page_break(line)) {
      screen_.set_prompt_colour();
      screen_.print_at({row, 1}, std::string(size_.columns, to_code_page("─").front()));
    } else {
      screen_.set_normal_colour();
      // After one step to the right, left_ is 20 and the line starts at column -19, so its 21st
      // character falls on column 1.
      screen_.print_at({row, 1 - left_}, report_.line(line));
    }
  }

  std::string position_text() const {
    // Otherwise the column text of a report without characters would read "1-0 of 0".
    if (report_.width() == 0) return "The report is empty.";
    return "Lines " + stretch_text(top_, height(), report_.line_count()) + "   Columns " +
           stretch_text(left_, size_.columns, report_.width());
  }

  SuiteScreen& screen_;
  // Held by reference, so the report has to outlive the view, as it does in run().
  const ReportText& report_;
  Size size_;
  /// How many lines lie above the window, and how many columns to its left.
  int top_ = 0;
  int left_ = 0;
};

}  // namespace

std::string DisplayProgram::run() {
  const HandoverBlock& handover = frame_.handover;
  const ReportText report(read_text_file(report_file_path(handover, frame_.options.station_code)),
                          handover);
  ReportView(frame_.screen, report).browse();
  return handover.next_program;
}

}  // namespace havrel
