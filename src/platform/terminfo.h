#pragma once

#include <cstdint>
#include <string>

#include "platform/cell_grid.h"

namespace havrel {

/// The control sequences of the terminal that TERM names.
class Terminfo {
 public:
  /// Throws std::runtime_error if the terminal is unknown or cannot place its cursor.
  Terminfo();
  Terminfo(const Terminfo&) = delete;
  ~Terminfo();

  /// The sequence with this terminfo name; empty if the terminal has none.
  std::string sequence(const char* name) const;

  std::string move_to(Position at) const;

  /// The nearest that the terminal comes to a PC colour attribute.
  std::string colours(std::uint8_t attribute) const;

  /// The character that draws a VT100 line-drawing letter between `smacs` and `rmacs`; 0 if the
  /// terminal cannot draw it.
  char line_drawing(char letter) const;

  /// Whether writing the bottom right cell would scroll the screen.
  bool scrolls_at_last_cell() const;

  /// For a line that does not report a size.
  Size usual_size() const;
};

}  // namespace havrel
