#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/screen.h"

/// What every screen of the suite has in common.
namespace havrel {

inline constexpr int prompt_row = 24;
inline constexpr int message_row = 25;

/// Messages and command lines leave the last column alone.
inline constexpr int line_width = 79;

struct HeaderColours {
  Colours text;
  int border = 7;
};

/// Draws the suite header on rows 1 and 2 and leaves the cursor at the start of row 3. All that it
/// says is on row 1, since a terminal of 24 rows leaves out row 2.
void rtm_draw_screen_header(Screen& screen, HeaderColours colours, std::string_view title,
                            std::string_view station_code);

/// Shows `text` centred on `row`, in the colours in force.
void rtm_show_line_message(Screen& screen, int row, std::string_view text);

/// Blanks columns 1 to 79 of `row`, in the colours in force.
void blank_row(Screen& screen, int row);

/// Draws a box along the edge of `area` and blanks its inside; `colours` stay in force.
void rtm_draw_window_frame(Screen& screen, Colours colours, Rectangle area);

/// Breaks `text` at blanks into lines of at most `width`.
std::vector<std::string> wrap_text(std::string_view text, std::size_t width);

}  // namespace havrel
