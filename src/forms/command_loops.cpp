/*
 * Runs the two command levels of a program as nested loops. The main loop draws a page, reads a
 * key and lets the command decide which page comes next; a search that finds a record enters the
 * inner loop, which shows the record and carries out commands on it. The inner loop lasts as long
 * as the shared entry_mode_ stays at browsing, so a command ends it by changing the mode rather
 * than by returning a value.
 */
#include "forms/command_loops.h"

#include <array>

namespace havrel {
namespace {

constexpr Key add_key = function_key(1);
constexpr Key change_key = function_key(2);
constexpr Key delete_record_key = function_key(3);
constexpr Key search_key = function_key(4);
constexpr Key next_match_key = function_key(5);
constexpr Key previous_match_key = function_key(6);
constexpr Key next_record_key = function_key(7);
constexpr Key previous_record_key = function_key(8);
constexpr Command help_command{Key{'?'}, "get information about this program"};

// The commands below must stand in the order of the items in braces here, because CommandBar finds
// them by number: item 2, Search, is main_commands[1].
constexpr std::string_view main_command_line =
    "<F1>={Add}   <F4>={Search}   <Esc>={Exit}   <?>={Help}   <PgDn>={Nxt pg}   <PgUp>={Prv pg}";
constexpr auto main_commands = std::to_array<Command>({
    {add_key, "ADD a new record to this file"},
    {search_key, "SEARCH for an existing record, to then be changed or deleted"},
    {escape_key, "return to the previous operation"},
    help_command,
    {page_down_key, "view the next page of this data record, if another exists"},
    {page_up_key, "view the previous page of this data record, if another exists"},
});

constexpr std::string_view record_command_line =
    "<F2>={Chg} <F3>={Del} <F5>/<F6>={Srch nxt}/{prv} <F7>/<F8>={nxt}/{prv} <Esc>={Exit}  "
    "<?>={Help}";
constexpr auto record_commands = std::to_array<Command>({
    {change_key, "change this record"},
    {delete_record_key, "delete this record, after confirmation"},
    {next_match_key, "search for and display the next matching record"},
    {previous_match_key, "search for and display a previous matching record"},
    {next_record_key, "display the next record in the file"},
    {previous_record_key, "display the previous record in the file"},
    {escape_key, "return to the previous screen"},
    help_command,
});

bool is_page_key(Key key) { return key == page_up_key || key == page_down_key; }

}  // namespace

CommandLoops::CommandLoops(SuiteScreen& screen, const SuiteOptions& options, const Form& form,
                           FormDisplay& display, FieldHelp& help, EntryHooks& hooks,
                           RecordSearch& search, RecordWrites& writes, EntryMode& entry_mode)
    : screen_(screen),
      form_(form),
      display_(display),
      help_(help),
      hooks_(hooks),
      search_(search),
      writes_(writes),
      entry_mode_(entry_mode),
      main_bar_(screen_, options, display, hooks, CommandBar::Kind::main, main_command_line,
                main_commands),
      record_bar_(screen_, options, display, hooks, CommandBar::Kind::record, record_command_line,
                  record_commands) {}

void CommandLoops::main_command_loop() {
  for (int page = 0;;) {
    // Set in each round, since a search that finds nothing returns with the mode still at
    // browsing.
    entry_mode_ = EntryMode::nothing;
    display_.draw_form_page(page);
    const Key key = main_bar_.read_command_key();
    if (key == escape_key) return;
    page = run_main_command(key);
  }
}

/// Returns the page to show next.
int CommandLoops::run_main_command(Key key) {
  if (key == add_key || key == Key{'0'} || key == insert_key) {
    main_bar_.clear_command_rows();
    writes_.add_records();
    return 0;
  }
  if (key == search_key || key == previous_record_key) {
    main_bar_.clear_command_rows();
    // Only F4 puts the highlight back where it was before the search.
    if (browse_found_records() && key != search_key) {
      const int item = record_bar_.line().highlighted_item();
      // The record bar has eight items and this one six: item 5 carries over, while 7 or 8 falls
      // back to 1.
      main_bar_.line().highlight_item(item <= std::ssize(main_commands) ? item : 1);
    }
    return 0;
  }
  if (is_page_key(key)) {
    main_bar_.clear_command_rows();
    return page_after(key);
  }
  run_common_command(main_bar_, key);
  // Help starts over at the first page; a pop-up tool or an unknown key stays on the page in view.
  return key == help_command.key || key == end_key ? 0 : display_.current_page();
}

/// Returns whether the search found a record.
bool CommandLoops::browse_found_records() {
  entry_mode_ = EntryMode::browsing;
  if (!search_.enter_search_criteria()) return false;
  const SearchState state = search_.find_first_record();
  if (state == SearchState::end_reached) {
    screen_.show_bottom_message("Record not found.  Press any key to continue.");
    screen_.wait_any_key();
  }
  if (state != SearchState::found) return false;

  // Criteria may have been keyed on a later page, but a found record is shown from its first.
  if (display_.current_page() != 0) display_.draw_form_page(0);
  record_bar_.line().highlight_item(1);
  while (entry_mode_ == EntryMode::browsing) {
    display_.show_all_fields();
    run_record_command(record_bar_.read_command_key());
  }
  return true;
}

void CommandLoops::run_record_command(Key key) {
  const bool forward = key == next_match_key || key == next_record_key;
  const bool backward = key == previous_match_key || key == previous_record_key;
  if (key == change_key) {
    record_bar_.clear_command_rows();
    writes_.change_record();
    if (display_.current_page() != 0) display_.draw_form_page(0);
  } else if (key == delete_record_key || key == Key{'.'} || key == delete_key) {
    writes_.delete_record();
  } else if (forward || backward) {
    record_bar_.clear_command_rows();
    // The second argument tells F7 and F8, which step through the file, from F5 and F6, which look
    // for a match: F6 passes backward and false, F7 forward and true.
    if (!search_.step_record(forward ? Direction::forward : Direction::backward,
                             key == next_record_key || key == previous_record_key)) {
      entry_mode_ = EntryMode::nothing;
    }
  } else if (key == escape_key) {
    entry_mode_ = EntryMode::nothing;
  } else if (is_page_key(key)) {
    if (hooks_.event_page_change()) display_.draw_form_page(page_after(key));
  } else {
    run_common_command(record_bar_, key);
  }
}

void CommandLoops::run_common_command(CommandBar& bar, Key key) {
  if (key == help_command.key || key == end_key) {
    bar.clear_command_rows();
    help_.show_program_help();
  } else if (help_.is_popup_key(key)) {
    bar.clear_command_rows();
    // No field is waiting for a result here, so the length is 0 and whatever the tool hands back
    // is dropped.
    help_.run_popup_tool(key, 0);
  } else {
    screen_.beep();
    // Keys typed ahead are discarded too, so that they are not taken for commands after a wrong
    // one.
    screen_.flush_keyboard();
  }
}

int CommandLoops::page_after(Key key) const {
  const int pages = form_.last_page() + 1;
  // Paging wraps round at both ends. With 3 pages, forward from page 2 gives (2 + 1) % 3 = 0 and
  // back from page 0 gives (0 + 2) % 3 = 2. Adding pages - 1 instead of subtracting 1 keeps the
  // sum from going negative, where % would yield -1.
  return (display_.current_page() + (key == page_down_key ? 1 : pages - 1)) % pages;
}

}  // namespace havrel
