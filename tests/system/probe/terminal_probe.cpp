// Shows a known picture on the real terminal, and lists the keys it gets. "x" starts it afresh as
// one program starts the next, "q" ends it, and "l" ends it with a line left on the terminal.

#include <unistd.h>

#include <string>
#include <string_view>

#include "platform/terminal.h"

namespace havrel {
namespace {

void print(CellGrid& grid, Position at, std::string_view text, std::uint8_t attribute = 0x07) {
  for (const char character : text) {
    if (grid.contains(at)) grid[at] = {character, attribute};
    ++at.column;
  }
}

CellGrid picture(Size size, const std::string& title, const std::string& keys) {
  CellGrid grid(size);
  for (int row = 1; row <= size.rows; ++row) print(grid, {row, 1}, "row " + std::to_string(row));
  print(grid, {1, 10}, title);
  print(grid, {3, 10}, "\x1B[2J\a\r\n\x7F\x82\xC9");
  print(grid, {4, 10}, "yellow on blue", 0x1E);
  print(grid, {5, 10}, "keys:" + keys + '.');
  print(grid, {size.rows, size.columns - 2}, "end");
  return grid;
}

std::string name_of(Key key) {
  if (key.character == 0) return "0/" + std::to_string(key.scan_code);
  return std::to_string(static_cast<unsigned char>(key.character));
}

int run(const char* self, const std::string& title) {
  const auto terminal = open_system_terminal();
  std::string keys;
  for (;;) {
    const Size size = title == "whole" ? terminal->size() : standard_screen;
    terminal->show(picture(size, title, keys), Position{5, 10});
    const Key key = terminal->read_key(std::nullopt).value();
    if (key == Key{'q'}) return 0;
    if (key == Key{'l'}) {
      terminal->leave_line("last words");
      return 1;
    }
    if (key == Key{'x'}) {
      terminal->hand_over();
      execl(self, self, (title + '+').c_str(), nullptr);
    }
    if (key != terminal_resized) keys += ' ' + name_of(key);
  }
}

}  // namespace
}  // namespace havrel

int main(int argc, char** argv) { return havrel::run(argv[0], argc > 1 ? argv[1] : "probe"); }
