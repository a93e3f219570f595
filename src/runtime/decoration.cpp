/*
 * Draws the header, centred lines and boxes directly on a Screen, and breaks text into lines
 * without drawing it. The header puts back the colours it found, whereas a window frame leaves its
 * own in force for what is drawn inside.
 */
#include "runtime/decoration.h"

#include <algorithm>

#include "platform/code_page.h"
#include "runtime/text.h"

namespace havrel {
namespace {

/// A row of a box: the first and last of three characters, with the second between them.
std::string box_row(std::string_view utf8_parts, int width) {
  // The indexes below count bytes, so each box character has to become a single byte first.
  const std::string parts = to_code_page(utf8_parts);
  return parts[0] + std::string(width - 2, parts[1]) + parts[2];
}

}  // namespace

void rtm_draw_screen_header(Screen& screen, HeaderColours colours, std::string_view title,
                            std::string_view station_code) {
  constexpr std::string_view product = "Job Havrel";
  const Colours before = screen.colours();
  const int width = screen.grid().size().columns;

  screen.set_colours(colours.text);
  screen.print_at({1, 1}, blanks(width));
  if (title != product) screen.print_at({1, 2}, product);
  rtm_show_line_message(screen, 1, title);
  if (!station_code.empty()) {
    const std::string station = "Station " + std::string(station_code);
    // On 80 columns "Station 01" takes columns 70 to 79, which leaves the last column blank.
    screen.print_at({1, width - static_cast<int>(station.size())}, station);
  }
  screen.set_colours({colours.border, before.background});
  screen.print_at({2, 1}, box_row("───", width));

  screen.set_colours(before);
  screen.move_cursor({3, 1});
}

void rtm_show_line_message(Screen& screen, int row, std::string_view text) {
  // On 80 columns a text of 11 has a margin of 34 and starts in column 35. A text wider than the
  // screen starts in column 1.
  const int margin = (screen.grid().size().columns - static_cast<int>(text.size())) / 2;
  screen.print_at({row, std::max(margin, 0) + 1}, text);
}

void blank_row(Screen& screen, int row) { screen.print_at({row, 1}, blanks(line_width)); }

void rtm_draw_window_frame(Screen& screen, Colours colours, Rectangle area) {
  screen.set_colours(colours);
  screen.print_at({area.top, area.left}, box_row("┌─┐", area.width));
  for (int row = area.top + 1; row < area.bottom(); ++row) {
    screen.print_at({row, area.left}, box_row("│ │", area.width));
  }
  screen.print_at({area.bottom(), area.left}, box_row("└─┘", area.width));
}

std::vector<std::string> wrap_text(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  text = trim_trailing_blanks(text);
  while (text.size() > width) {
    // The search includes the character just past the line, so a word that ends exactly at the
    // width stays whole: "abc def" at width 3 gives "abc" and "def".
    std::size_t cut = text.rfind(' ', width);
    // A word longer than the line has no blank to break at, and a leading blank would give an
    // empty line.
    if (cut == std::string_view::npos || cut == 0) cut = width;
    lines.emplace_back(trim_trailing_blanks(text.substr(0, cut)));
    text = trim_blanks(text.substr(cut));
  }
  lines.emplace_back(text);
  return lines;
}

}  // namespace havrel
