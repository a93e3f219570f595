#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace havrel {

/// What each program of the suite receives from the one that started it, and hands on to the next.
/// docs/contracts.md describes its text form.
struct HandoverBlock {
  /// Empty if the program was not started within the suite.
  std::string start_state;
  std::string screen_title;
  /// The running program, whose help file has this name; for KVBROPTS, the report to run.
  std::string program_name;
  std::string next_program;
  std::string report_selection;
  std::string printer_error_text;
  std::string control_texts;
  /// Put in front of file names: empty, or ending in a slash.
  std::string data_path;
  int editor_param_1 = 0;
  int editor_param_2 = 0;
  int editor_param_3 = 0;
  int editor_param_4 = 0;
  std::string report_selection_extra;
  std::string suite_options;
  /// The program to return to, normally the menu.
  std::string caller_program;
  std::string printer_eject;
  std::string printer_page_start;
  std::string printer_report_end;
  std::string special_mode;
  int window_fg = 0;
  int window_bg = 0;
  int normal_fg = 0;
  int normal_bg = 0;
  int highlight_fg = 0;
  int highlight_bg = 0;
  /// By file number: not 0 while the number is taken.
  std::vector<int> file_number_table;

  /// The lines that belong to the rest of the suite, exactly as they came.
  std::vector<std::string> suite_lines;

  /// The value of one of `suite_lines`; empty if there is none of that name.
  std::string suite_item(std::string_view name) const;
  void set_suite_item(std::string_view name, std::string_view value);

  friend bool operator==(const HandoverBlock&, const HandoverBlock&) = default;
};

/// Throws ProgramError if the text is malformed.
HandoverBlock parse_handover_block(std::string_view text);

std::string format_handover_block(const HandoverBlock& block);

}  // namespace havrel
