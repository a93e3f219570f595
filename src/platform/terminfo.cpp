#include "platform/terminfo.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

// Last, because it makes macros of everyday words such as `columns`.
#include <term.h>

namespace havrel {
namespace {

/// Delays, written "$<5>", are for hardware that has no flow control.
std::string without_delays(const char* sequence) {
  std::string text = sequence == nullptr ? "" : sequence;
  for (auto at = text.find("$<"); at != std::string::npos; at = text.find("$<", at)) {
    text.erase(at, text.find('>', at) - at + 1);
  }
  return text;
}

template <typename... Numbers>
std::string filled_in(const char* name, Numbers... numbers) {
  const char* pattern = tigetstr(name);
  return pattern == nullptr ? "" : without_delays(tiparm(pattern, numbers...));
}

/// The PC has blue in the lowest bit, terminals have red there.
int terminal_colour(int pc_colour) {
  return (pc_colour & 1) << 2 | (pc_colour & 2) | (pc_colour & 4) >> 2;
}

}  // namespace

Terminfo::Terminfo() {
  const char* const type = std::getenv("TERM");
  const std::string name = type == nullptr ? "" : type;
  if (name.empty()) throw std::runtime_error("TERM is not set; set TERM=xterm-256color");
  int status = 0;
  if (setupterm(nullptr, STDOUT_FILENO, &status) != 0) {
    del_curterm(cur_term);
    // A terminal newer than this machine's list of them, such as xterm-kitty.
    throw std::runtime_error("TERM=" + name +
                             " has no terminfo entry on this machine: install ncurses-term, or "
                             "set TERM=xterm-256color");
  }
  if (sequence("cup").empty()) {
    del_curterm(cur_term);
    throw std::runtime_error("TERM=" + name +
                             " does not name a full-screen terminal; try TERM=xterm-256color");
  }
}

Terminfo::~Terminfo() { del_curterm(cur_term); }

std::string Terminfo::sequence(const char* name) const { return without_delays(tigetstr(name)); }

std::string Terminfo::move_to(Position at) const {
  return filled_in("cup", at.row - 1, at.column - 1);
}

std::string Terminfo::colours(std::uint8_t attribute) const {
  const int foreground = terminal_colour(attribute & 7);
  const int background = terminal_colour(attribute >> 4 & 7);
  const bool bright = (attribute & 0x08) != 0;
  const int palette = tigetnum("colors");
  // Terminals with millions of colours read the numbers from 8 up as shades of blue.
  const bool has_bright_colours = palette >= 16 && palette <= 256;

  std::string out = sequence("sgr0");
  if ((attribute & 0x80) != 0) out += sequence("blink");
  if (bright && !has_bright_colours) out += sequence("bold");
  if (palette < 8) return background > foreground ? out + sequence("rev") : out;
  return out + filled_in("setaf", bright && has_bright_colours ? foreground + 8 : foreground) +
         filled_in("setab", background);
}

char Terminfo::line_drawing(char letter) const {
  const std::string pairs = sequence("acsc");
  if (sequence("smacs").empty()) return 0;
  for (std::size_t at = 0; at + 1 < pairs.size(); at += 2) {
    if (pairs[at] == letter) return pairs[at + 1];
  }
  return 0;
}

bool Terminfo::scrolls_at_last_cell() const {
  return tigetflag("am") > 0 && tigetflag("xenl") <= 0;
}

Size Terminfo::usual_size() const {
  return {std::max(tigetnum("lines"), 1), std::max(tigetnum("cols"), 1)};
}

}  // namespace havrel
