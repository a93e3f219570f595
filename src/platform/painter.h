#pragma once

#include <optional>
#include <string>

#include "platform/cell_grid.h"
#include "platform/terminfo.h"

namespace havrel {

/// All that a terminal shows.
struct Picture {
  CellGrid grid;
  std::optional<Position> cursor;

  friend bool operator==(const Picture&, const Picture&) = default;
};

/// `picture` on a terminal of `size`. One of 24 rows leaves out row 2 of the standard screen, and a
/// smaller one shows only a request to enlarge it.
Picture fit_to_terminal(const Picture& picture, Size size);

/// Whether a terminal of `size` shows the picture, rather than only a request to enlarge it.
bool is_large_enough(Size size);

/// Works out what to send to a terminal to get from one picture to the next. A terminal without
/// UTF-8 gets no byte above 127.
class Painter {
 public:
  Painter(const Terminfo& terminfo, bool utf8) : terminfo_(terminfo), utf8_(utf8) {}

  /// The bytes that paint the cells that have changed. `picture` is as large as the terminal.
  std::string paint(Picture picture);

  /// Makes the next `paint` send every cell.
  void forget() { shown_.reset(); }

 private:
  std::string changed_cells(const CellGrid& grid) const;
  /// In ASCII. Leaves the terminal's line-drawing set on or off, as `drawing_lines` then says.
  std::string in_ascii(char byte, bool& drawing_lines) const;

  const Terminfo& terminfo_;
  bool utf8_;
  std::optional<Picture> shown_;
};

}  // namespace havrel
