#pragma once

#include <string_view>

#include "runtime/form.h"
#include "runtime/screen.h"

namespace havrel {

/// A framed window over the form. The screen is as it was again when the window goes.
class PopupWindow {
 public:
  PopupWindow(Screen& screen, Colours colours, Rectangle area);
  PopupWindow(const PopupWindow&) = delete;
  ~PopupWindow() { screen_.rtm_restore_screen(covered_); }

  /// How many lines of text it holds.
  int lines() const { return area_.height - 2; }

  /// Blanks the window, and writes `title` into its upper edge and `keys` into its lower; an empty
  /// one leaves its edge whole.
  void clear(std::string_view title, std::string_view keys);

  /// Lines and columns of the text count from 0. What does not fit is cut off.
  void print(int line, std::string_view text) { print(line, 0, text, colours_); }
  void print(int line, int column, std::string_view text, Colours colours);

 private:
  Screen& screen_;
  Screen::State covered_;
  Colours colours_;
  Rectangle area_;
};

/// The place, in the middle of the form, of a window for a text of this size. A window that would
/// be higher than the form gets fewer lines.
Rectangle centred_window(Size text);

/// Likewise, but below or above `field`, which stays in view.
Rectangle window_beside(const FormField& field, Size text);

}  // namespace havrel
