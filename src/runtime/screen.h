#pragma once

#include <cstdint>
#include <string_view>

#include "platform/cell_grid.h"

namespace havrel {

/// PC colour numbers: foregrounds 0 to 15, or 16 more to blink; backgrounds 0 to 7.
struct Colours {
  int foreground = 7;
  int background = 0;

  constexpr std::uint8_t attribute() const {
    return static_cast<std::uint8_t>((foreground & 15) | (background & 7) << 4 |
                                     (foreground & 16) << 3);
  }

  friend bool operator==(Colours, Colours) = default;
};

struct Rectangle {
  int top = 1;
  int left = 1;
  int width = 0;
  int height = 0;

  int bottom() const { return top + height - 1; }
  int right() const { return left + width - 1; }
};

/// The grid that a program draws on, with a cursor and the colours in force. Texts are bytes of
/// the code page, and every byte is a picture: nothing wraps or scrolls by itself, and what falls
/// outside the grid is dropped.
class Screen {
 public:
  Position cursor() const { return state_.cursor; }
  void move_cursor(Position to) { state_.cursor = to; }

  bool cursor_visible() const { return state_.cursor_visible; }
  void show_cursor(bool visible) { state_.cursor_visible = visible; }

  Colours colours() const { return state_.colours; }
  void set_colours(Colours colours) { state_.colours = colours; }

  /// Prints at the cursor, in the colours in force, and leaves the cursor behind the text.
  void print(std::string_view text);
  void print_at(Position at, std::string_view text);

  /// Blanks the whole grid in the colours in force, and puts the cursor at the top left.
  void clear();

  /// Like `clear`, for a program that uses more than the standard screen.
  void clear(Size size);

  /// Recolours `count` cells from `start` on, row after row, without blinking. The characters
  /// stay, and the cursor is left behind the last.
  void paint_attribute_run(Position start, int count, Colours colours);

  /// Moves the contents of `area` up or down by one row, and blanks the row that comes free.
  enum class Scroll { up, down };
  void scroll(Rectangle area, Scroll direction);

  const CellGrid& grid() const { return state_.grid; }

  /// Everything that a window must put back when it closes.
  struct State {
    CellGrid grid;
    Position cursor;
    bool cursor_visible = false;
    Colours colours;
  };
  State rtm_save_screen() const { return state_; }
  void rtm_restore_screen(const State& saved) { state_ = saved; }

 private:
  State state_;
};

}  // namespace havrel
