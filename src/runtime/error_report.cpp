/*
 * Shows an error in a window of its own and waits for the operator's key. Both reporting functions
 * go through `show_error` and differ in the request on the last line and in whether the key is
 * handed back. The lines are gathered before the window is opened, because their number decides
 * its height and so its place on the screen.
 */
#include "runtime/error_report.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/code_page.h"
#include "platform/database.h"
#include "runtime/decoration.h"
#include "runtime/popup_window.h"
#include "runtime/text.h"

namespace havrel {
namespace {

/// The report has colours of its own, because the error may be in the suite's settings.
constexpr Colours report_colours{15, 4};
// The window is made four columns wider than this.
constexpr int text_width = 66;
// Limits how far a long path or message can stretch the window. At 56 characters a line, 150 fill
// three lines if they are cut at the full width; breaks at blanks can make it more.
constexpr std::size_t longest_particular = 150;

Key show_error(Console& console, const ProgramError& error, std::string_view station_code,
               std::string_view request) {
  std::vector<std::string> lines{"Error " + std::to_string(static_cast<int>(error.number)), ""};
  for (const auto& line : wrap_text(explanation_of(error.number), text_width)) {
    lines.push_back(line);
  }
  lines.emplace_back();

  // Adds one labelled entry, or nothing at all if its text is empty, so the report shows only what
  // is known about the error.
  const auto add_particular = [&](std::string_view label, std::string_view text) {
    constexpr int label_width = 10;
    if (text.empty()) return;
    for (auto& line : wrap_text(text.substr(0, longest_particular), text_width - label_width)) {
      // The label is used up by the first line. Later lines get ten blanks in its place, so the
      // text stays in one column.
      lines.push_back(fitted(std::exchange(label, ""), label_width) + line);
    }
  };
  // The file name and the detail are converted before they are cut to length, so the cut cannot
  // fall inside a UTF-8 character.
  add_particular("File:", to_code_page(error.file_name));
  add_particular("Function:", error.function);
  add_particular("Detail:", to_code_page(error.what()));
  add_particular("Station:", station_code);
  // Without particulars the last line is still the blank one added after the explanation. The test
  // keeps a single blank line above the request in either case.
  if (!lines.back().empty()) lines.emplace_back();
  lines.emplace_back(request);

  // The two extra rows are for the top and bottom of the frame.
  const int height = static_cast<int>(lines.size()) + 2;
  // Centred, but never above row 3, so that the two header rows stay in sight. On 25 rows a height
  // of 10 starts at row 8.
  PopupWindow window(
      console, report_colours,
      {std::max(3, (standard_screen.rows - height) / 2 + 1), 6, text_width + 4, height});
  window.clear("", "");
  int line = 0;
  for (const std::string& text : lines) window.print(line++, text);

  // Keys typed ahead were meant for the work that failed, and must not dismiss its report unseen.
  console.flush_keyboard();
  return console.wait_any_key();
}

}  // namespace

// The view returned stays valid for the whole run, since it refers to a literal or to a static
// string. The switch has no default, so a compiler that checks enumerations can point out an error
// number that has no text.
std::string_view explanation_of(ErrorNumber number) {
  switch (number) {
    case ErrorNumber::device_timeout:
      return "The printer does not answer. See that it is switched on and on line.";
    case ErrorNumber::device_fault:
      return "The printer could not be used. Check it, and its settings in havrel.toml.";
    case ErrorNumber::out_of_paper:
      return "The printer is out of paper. Fill it and print again.";
    case ErrorNumber::file_missing:
      return "A file is missing. Check the data directory; 'havrel init' makes a new one.";
    case ErrorNumber::file_damaged:
      return "The data file havrel.db is damaged, or is not Job Havrel's. Stop work at all "
             "stations and restore it from a backup.";
    case ErrorNumber::io_error:
      return "The disk could not be read or written. Check the disk and the network, then see "
             "whether the last change was stored.";
    case ErrorNumber::file_exists:
      return "The data files already exist, and were left as they are. Choose another directory.";
    case ErrorNumber::disk_full:
      return "The disk is full. Make room on it, then do the last step again.";
    case ErrorNumber::bad_name:
      return "A name in the suite's settings cannot be used. Have the settings corrected.";
    case ErrorNumber::permission_denied:
      return "You are not allowed to use this file. Ask for write access to the data directory "
             "and the files in it.";
    case ErrorNumber::file_busy: {
      // Static, because the view returned would otherwise outlive the string. The seconds come
      // from `lock_patience`, so the message follows any change to it.
      static const std::string text = "Another program has kept the data files locked for " +
                                      std::to_string(lock_patience.count()) +
                                      " seconds. Close it or let it finish, then try again.";
      return text;
    }
    case ErrorNumber::not_a_file:
      return "The report file or printout is not an ordinary file: it may be a pipe that nobody "
             "reads. Move it out of the way, then print again.";
    case ErrorNumber::program_missing:
      return "The next program could not be started. Check that Job Havrel is fully installed.";
    case ErrorNumber::record_gone:
      return "The record can no longer be read: another station has deleted it. Start the program "
             "again to see the file as it is now.";
    case ErrorNumber::too_few_file_handles:
      return "The program is not allowed enough open files. Raise the limit (ulimit -n).";
    case ErrorNumber::not_started_in_suite:
      return "This program was not started within the suite. Run 'havrel' and choose it from the "
             "menu.";
    case ErrorNumber::no_free_file_number:
      return "No file number is free. Leave the suite and start it again.";
    case ErrorNumber::bad_handover_block:
      return "The settings handed to this program cannot be read. Run 'havrel' to start afresh.";
    // Leaves the switch for the general text below, which a number outside the enumeration would
    // reach too.
    case ErrorNumber::internal_error:
      break;
  }
  return "The program has met a fault of its own. Note what this report says and pass it on to "
         "whoever looks after Job Havrel.";
}

void rtm_report_error(Console& console, const ProgramError& error, std::string_view station_code) {
  show_error(console, error, station_code, "Press any key to continue.");
}

// The key is returned unjudged: ending at once on Esc, as the request promises, is up to the
// caller.
Key rtm_read_error_answer(Console& console, const ProgramError& error,
                          std::string_view station_code) {
  return show_error(console, error, station_code,
                    "Press <Esc> to end at once, or any other key to go on closing.");
}

}  // namespace havrel
