#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace havrel {

/// A place on the screen. Rows and columns count from 1.
struct Position {
  int row = 1;
  int column = 1;

  friend bool operator==(Position, Position) = default;
};

struct Size {
  int rows = 0;
  int columns = 0;

  friend bool operator==(Size, Size) = default;
};

/// The screen that the programs are laid out for.
inline constexpr Size standard_screen{25, 80};

/// A byte of the code page and its PC colour attribute: the foreground in bits 0 to 3, the
/// background in bits 4 to 6, blinking in bit 7.
struct Cell {
  char character = ' ';
  std::uint8_t attribute = 0x07;

  friend bool operator==(Cell, Cell) = default;
};

/// The cells of a screen, row by row. A cell is reached only at a position that it `contains`.
class CellGrid {
 public:
  explicit CellGrid(Size size = standard_screen, Cell fill = {})
      : size_(size), cells_(static_cast<std::size_t>(size.rows) * size.columns, fill) {}

  Size size() const { return size_; }

  bool contains(Position at) const {
    return at.row >= 1 && at.row <= size_.rows && at.column >= 1 && at.column <= size_.columns;
  }

  Cell& operator[](Position at) { return cells_[index(at)]; }
  const Cell& operator[](Position at) const { return cells_[index(at)]; }

  friend bool operator==(const CellGrid&, const CellGrid&) = default;

 private:
  int index(Position at) const { return (at.row - 1) * size_.columns + at.column - 1; }

  Size size_;
  std::vector<Cell> cells_;
};

}  // namespace havrel
