/*
 * Turns a picture into terminal output in two steps. `fit_to_terminal` makes one of exactly the
 * terminal's size, which `paint` needs, and `paint` sends the cells that differ from `shown_`, the
 * picture last sent. Pen, colours and line drawing are tracked within one call only, so each call
 * begins by assuming nothing about them and leaves line drawing off.
 */
#include "platform/painter.h"

#include <string_view>
#include <utility>

#include "platform/ascii_glyphs.h"
#include "platform/code_page.h"

namespace havrel {
namespace {

constexpr Size smallest_terminal{standard_screen.rows - 1, standard_screen.columns};
constexpr int dispensable_row = 2;

Picture request_to_enlarge(Size size) {
  constexpr std::string_view request = "Please enlarge this window to at least 80 by 24.";
  CellGrid grid(size);
  int count = 0;
  for (const char character : request) {
    // Wraps at the terminal's width: with 20 columns, the character at count 20 lands on row 2,
    // column 1. What falls below the last row is dropped.
    const Position at{count / size.columns + 1, count % size.columns + 1};
    if (grid.contains(at)) grid[at].character = character;
    ++count;
  }
  return {std::move(grid), std::nullopt};
}

}  // namespace

bool is_large_enough(Size size) {
  return size.rows >= smallest_terminal.rows && size.columns >= smallest_terminal.columns;
}

Picture fit_to_terminal(const Picture& picture, Size size) {
  if (!is_large_enough(size)) return request_to_enlarge(size);
  const bool one_row_short =
      size.rows == smallest_terminal.rows && picture.grid.size().rows == standard_screen.rows;

  Picture fitted{CellGrid(size), std::nullopt};
  for (int row = 1; row <= size.rows; ++row) {
    // With one row too few, row 1 stays, row 2 shows source row 3, and row 24 shows source row 25.
    // A cursor on the row left out matches no source, so it stays hidden.
    const int source_row = one_row_short && row >= dispensable_row ? row + 1 : row;
    for (int column = 1; column <= size.columns; ++column) {
      const Position source{source_row, column};
      if (!picture.grid.contains(source)) break;
      fitted.grid[{row, column}] = picture.grid[source];
      if (picture.cursor == source) fitted.cursor = Position{row, column};
    }
  }
  return fitted;
}

std::string Painter::paint(Picture picture) {
  if (shown_ == picture) return {};
  // `changed_cells` looks up the new grid's positions in the old one, so both must have the same
  // size.
  if (shown_ && shown_->grid.size() != picture.grid.size()) forget();

  std::string out = terminfo_.sequence("civis") + changed_cells(picture.grid);
  if (picture.cursor) out += terminfo_.move_to(*picture.cursor) + terminfo_.sequence("cnorm");
  shown_ = std::move(picture);
  return out;
}

std::string Painter::changed_cells(const CellGrid& grid) const {
  const Size size = grid.size();
  std::string out;
  // No cell lies at 0, 0, so the first cell sent is preceded by a move.
  Position pen{0, 0};
  int attribute = -1;
  bool drawing_lines = false;
  for (Position at; at.row <= size.rows; ++at.row) {
    const bool spare_last_cell = at.row == size.rows && terminfo_.scrolls_at_last_cell();
    const int last_column = spare_last_cell ? size.columns - 1 : size.columns;
    for (at.column = 1; at.column <= last_column; ++at.column) {
      const Cell cell = grid[at];
      if (shown_ && shown_->grid[at] == cell) continue;
      if (pen != at) out += terminfo_.move_to(at);
      if (attribute != cell.attribute) {
        // Whether a change of colours also ends line drawing differs from terminal to terminal.
        if (std::exchange(drawing_lines, false)) out += terminfo_.sequence("rmacs");
        out += terminfo_.colours(cell.attribute);
      }
      out += utf8_ ? glyphs_as_utf8({&cell.character, 1}) : in_ascii(cell.character, drawing_lines);
      // After the last column the pen matches no cell, so the next row starts with a move rather
      // than relying on the terminal to wrap.
      pen = {at.row, at.column + 1};
      attribute = cell.attribute;
    }
  }
  if (drawing_lines) out += terminfo_.sequence("rmacs");
  return out;
}

std::string Painter::in_ascii(char byte, bool& drawing_lines) const {
  const AsciiGlyph glyph = ascii_glyph_of(byte);
  // Without a line-drawing character, `line` is 0 and the plain ASCII glyph is sent instead.
  const char line = glyph.line_drawing == 0 ? '\0' : terminfo_.line_drawing(glyph.line_drawing);
  std::string out;
  if (drawing_lines != (line != 0)) {
    drawing_lines = line != 0;
    out = terminfo_.sequence(drawing_lines ? "smacs" : "rmacs");
  }
  return out + (line != 0 ? line : glyph.ascii);
}

}  // namespace havrel
