/*
 * Draws text and colours into a grid of cells whose rows and columns count from 1. Printing,
 * clearing and painting all move the one cursor, while `scroll` leaves it where it is. Grid,
 * cursor and colours lie together in `state_`, so that they can be saved and restored as one.
 */
#include "runtime/screen.h"

#include <algorithm>
#include <cstdint>

namespace havrel {

void Screen::print(std::string_view text) {
  // What runs past either end of its row is not drawn; the cursor goes on all the same.
  const Position start = cursor();
  state_.cursor.column += static_cast<int>(text.size());
  if (start.row < 1 || start.row > grid().size().rows) return;
  const long long beyond = start.column + static_cast<long long>(text.size());
  // From column 78 of 80, five characters fill columns 78 to 80, as `end` is 81, and the cursor
  // goes on to 83.
  const int end = static_cast<int>(std::min<long long>(beyond, grid().size().columns + 1));
  const std::uint8_t attribute = colours().attribute();
  for (int column = std::max(start.column, 1); column < end; ++column) {
    state_.grid[{start.row, column}] = {text[column - start.column], attribute};
  }
}

void Screen::print_at(Position at, std::string_view text) {
  move_cursor(at);
  print(text);
}

void Screen::clear() { clear(grid().size()); }

void Screen::clear(Size size) {
  state_.grid = CellGrid(size, {' ', colours().attribute()});
  move_cursor({1, 1});
}

void Screen::paint_attribute_run(Position start, int count, Colours colours) {
  Position at = start;
  for (; count > 0; --count) {
    // The top bit of an attribute is the blink bit, and the mask clears it.
    if (grid().contains(at)) state_.grid[at].attribute = colours.attribute() & 0x7F;
    at = at.column < grid().size().columns ? Position{at.row, at.column + 1} : Position{at.row + 1};
  }
  move_cursor(at);
}

void Screen::scroll(Rectangle area, Scroll direction) {
  // Rows are read from a copy, since scrolling down would otherwise repeat the top row all the
  // way.
  const CellGrid before = grid();
  for (int row = area.top; row <= area.bottom(); ++row) {
    const int source = direction == Scroll::up ? row + 1 : row - 1;
    const bool comes_free = source < area.top || source > area.bottom();
    for (int column = area.left; column <= area.right(); ++column) {
      state_.grid[{row, column}] =
          comes_free ? Cell{' ', colours().attribute()} : before[{source, column}];
    }
  }
}

}  // namespace havrel
