/*
 * Shows the menu in two columns, takes a choice by arrow keys or letter, and fills in the handover
 * block for the program that is started next. An entry is handled by its index in menu_entries,
 * from which its letter and its place on the screen are worked out. A run restores the last
 * choice, waits for a new one and returns the name of the program to start, or an empty name if
 * the operator leaves.
 */
#include "suite/menu/menu_program.h"

#include <cstdlib>
#include <optional>
#include <utility>

#include "frame/suite_programs.h"
#include "runtime/text.h"
#include "suite/menu/menu_entries.h"

namespace havrel {
namespace {

constexpr std::string_view last_choice_item = "menu_choice";
constexpr int entry_count = static_cast<int>(menu_entries.size());
// Names are filled out to one width so that the highlight bar is equally long on each entry: with
// a blank, the letter and two blanks it takes 33 columns, 6 to 38 on the left, clear of the
// reports at 44.
constexpr std::size_t name_width = 29;

struct Heading {
  std::string_view text;
  Position at;
};

/// By MenuGroup.
constexpr auto headings = std::to_array<Heading>({{"Enter and change", {6, 6}},
                                                  {"Print tickets, clear out", {12, 6}},
                                                  {"Set up", {17, 6}},
                                                  {"Reports", {6, 44}}});

// Counts back to the start of the group, one row for each entry: D, index 3, is first under the
// heading on row 12 and so stands on row 13. This needs a group's entries to stand together.
Position position_of(int entry) {
  const MenuGroup group = menu_entries[entry].group;
  Position at = headings[static_cast<int>(group)].at;
  for (; entry >= 0 && menu_entries[entry].group == group; --entry) ++at.row;
  return at;
}

char letter_of(int entry) { return static_cast<char>('A' + entry); }

std::optional<int> entry_with_letter(char letter) {
  const int entry = upper_case(letter) - 'A';
  if (entry < 0 || entry >= entry_count) return std::nullopt;
  return entry;
}

// On a tie the earlier entry stays, as a later one must be strictly nearer: L on row 11 is two
// rows from both C and D, and goes to C.
int nearest_in_other_column(int from) {
  const Position here = position_of(from);
  int nearest = from;
  int least_distance = standard_screen.rows;
  for (int entry = 0; entry < entry_count; ++entry) {
    const Position there = position_of(entry);
    const int distance = std::abs(there.row - here.row);
    if (there.column == here.column || distance >= least_distance) continue;
    nearest = entry;
    least_distance = distance;
  }
  return nearest;
}

std::optional<int> entry_after_move(int entry, Key key) {
  if (key == down_key) return (entry + 1) % entry_count;
  // Adding entry_count first keeps the remainder from going negative: up from A gives 15 % 16, the
  // last entry.
  if (key == up_key) return (entry + entry_count - 1) % entry_count;
  if (key == left_key || key == right_key) return nearest_in_other_column(entry);
  if (key == home_key) return 0;
  if (key == end_key) return entry_count - 1;
  return std::nullopt;
}

}  // namespace

std::string MenuProgram::run() {
  frame_.handover.screen_title = "Job Havrel";
  const std::string last_choice = frame_.handover.suite_item(last_choice_item);
  if (!last_choice.empty()) current_ = entry_with_letter(last_choice.front()).value_or(0);

  has_chosen_ = choose_entry();
  return has_chosen_ ? hand_over_to_choice() : "";
}

// The flag is used up here, so a second failure without a new choice in between returns an empty
// name, just as leaving the menu does.
std::string MenuProgram::shut_down_after_error() {
  // A program that cannot be started is no reason to lose the menu.
  return std::string(std::exchange(has_chosen_, false) ? menu_program : "");
}

bool MenuProgram::choose_entry() {
  for (;;) {
    draw_menu();
    const Key key = frame_.screen.wait_any_key();
    if (key == enter_key || key == escape_key) return key == enter_key;
    if (const std::optional<int> named = entry_with_letter(key.character)) {
      current_ = *named;
      return true;
    }
    if (const std::optional<int> reached = entry_after_move(current_, key)) {
      current_ = *reached;
    } else {
      frame_.screen.beep();
    }
  }
}

void MenuProgram::draw_menu() {
  SuiteScreen& screen = frame_.screen;
  const SuiteOptions& options = frame_.options;
  screen.clear_screen_with_header();
  screen.show_row_message(4, trim_blanks(options.company_name));

  screen.set_message_colour();
  for (const Heading& heading : headings) screen.print_at(heading.at, heading.text);

  for (int entry = 0; entry < entry_count; ++entry) {
    screen.set_colours(entry == current_ ? options.highlight : options.prompt);
    screen.print_at(position_of(entry), std::string{' ', letter_of(entry)});
    screen.set_colours(entry == current_ ? options.highlight : options.normal);
    screen.print("  " + fitted(menu_entries[entry].name, name_width));
  }
  screen.show_bottom_message("<Arrows> and <Enter>, or a letter   <Esc>=Exit");
}

std::string MenuProgram::hand_over_to_choice() {
  const MenuEntry& entry = menu_entries[current_];
  HandoverBlock& handover = frame_.handover;
  handover.set_suite_item(last_choice_item, std::string{letter_of(current_)});
  handover.program_name = entry.program;
  handover.caller_program = menu_program;
  handover.next_program = menu_program;
  // A selection left over from an earlier program must not reach the options program, which could
  // take it for a preset.
  handover.report_selection.clear();
  handover.special_mode = entry.start_mode == StartMode::print_after_entry ? "special" : "";
  // The options program finds the report to ask about in program_name, so that field names the
  // report even when the options come first.
  return entry.start_mode == StartMode::through_options ? std::string(options_program)
                                                        : handover.program_name;
}

}  // namespace havrel
