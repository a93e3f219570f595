/*
 * Draws framed windows over the form and works out where they go. The constructor saves the screen
 * and the destructor restores it, so a window has to go before the one beneath it does. A caller
 * first gets an area from `centred_window` or `window_beside`, then calls `clear` to draw the
 * frame and `print` to fill it.
 */
#include "runtime/popup_window.h"

#include <algorithm>
#include <string>

#include "runtime/decoration.h"

namespace havrel {
namespace {

constexpr int first_form_row = 3;
constexpr int last_form_row = prompt_row - 1;

/// The edge and one blank, on either side of the text.
constexpr int side_margin = 2;

}  // namespace

PopupWindow::PopupWindow(Screen& screen, Colours colours, Rectangle area)
    : screen_(screen), covered_(screen.rtm_save_screen()), colours_(colours), area_(area) {
  screen_.show_cursor(false);
}

void PopupWindow::clear(std::string_view title, std::string_view keys) {
  const auto label_edge = [&](int row, std::string_view text) {
    if (text.empty()) return;
    const std::string label = ' ' + std::string(text) + ' ';
    // In a window 38 wide, "Calculator" with its two blanks takes 12 columns and starts 13 in from
    // the left edge.
    screen_.print_at({row, area_.left + (area_.width - static_cast<int>(label.size())) / 2}, label);
  };
  // The frame comes first, because the labels are written over its edges.
  rtm_draw_window_frame(screen_, colours_, area_);
  label_edge(area_.top, title);
  label_edge(area_.bottom(), keys);
}

// A window 54 wide has room for 50 columns of text, so from column 10 on 40 are left.
void PopupWindow::print(int line, int column, std::string_view text, Colours colours) {
  screen_.set_colours(colours);
  screen_.print_at({area_.top + 1 + line, area_.left + side_margin + column},
                   text.substr(0, area_.width - 2 * side_margin - column));
}

Rectangle centred_window(Size text) {
  constexpr int form_rows = last_form_row - first_form_row + 1;
  const int width = text.columns + 2 * side_margin;
  const int height = std::min(text.rows + 2, form_rows);
  return {first_form_row + (form_rows - height) / 2, (standard_screen.columns - width) / 2 + 1,
          width, height};
}

Rectangle window_beside(const FormField& field, Size text) {
  Rectangle area = centred_window(text);
  const int room_below = last_form_row - field.row;
  const int room_above = field.row - first_form_row;
  // Below is preferred if the window fits there or has at least as much room as above. A window 12
  // high with 4 rows below and 12 above goes above; where it fits on neither side, it takes the
  // roomier one and is shortened.
  const bool below = room_below >= std::min(area.height, room_above);
  area.height = std::min(area.height, below ? room_below : room_above);
  area.top = below ? field.row + 1 : field.row - area.height;
  // The text, not the frame, lines up with the field, unless that would push the window off the
  // screen.
  area.left = std::clamp(field.column - side_margin, 1, line_width - area.width + 1);
  return area;
}

}  // namespace havrel
