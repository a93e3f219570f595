/*
 * Sets up what a program runs on: the hand-over block is parsed, the options are decoded from it,
 * and the files and screen are built on both. An error in the first two steps is kept until
 * start_program throws it, so construction can go on. Two helpers derive a free file number and a
 * report's path from the block.
 */
#include "frame/frame.h"

#include "platform/code_page.h"

namespace havrel {
namespace {

/// What `read` gives; or, when it fails or something has failed before, an empty value.
template <typename Read>
auto unless_failed(std::optional<ProgramError>& first_error, Read read) -> decltype(read()) {
  // Once an error is noted, later reads are skipped, so the first cause is the one reported.
  try {
    if (!first_error) return read();
  } catch (const ProgramError& error) {
    first_error = error;
  }
  return {};
}

SuiteOptions options_in(const HandoverBlock& handover) {
  if (handover.start_state.empty()) throw ProgramError(ErrorNumber::not_started_in_suite);
  return decode_suite_options(handover.suite_options);
}

}  // namespace

// Members are initialised in the order of their declaration, so the block has to come before the
// options, and both before the files. The files' callback uses the screen, which is built after
// them, so it must not run during construction.
Frame::Frame(const Machine& parts)
    : machine(parts),
      handover(unless_failed(start_error_,
                             [&] { return parse_handover_block(parts.process.handover_text()); })),
      options(unless_failed(start_error_, [&] { return options_in(handover); })),
      today(date_of(parts.clock.now())),
      files(handover.data_path, options,
            {parts.clock, lock_patience, [this](LongWait wait) { screen.show_files_busy(wait); }}),
      file_handles(parts.process),
      screen(
          parts.terminal, parts.clock, [this] { return files.release_locks(); }, options,
          handover.screen_title) {}

void Frame::start_program() {
  if (start_error_) throw ProgramError(*start_error_);
  handover.window_fg = options.window.foreground;
  handover.window_bg = options.window.background;
  handover.normal_fg = options.normal.foreground;
  handover.normal_bg = options.normal.background;
  handover.highlight_fg = options.highlight.foreground;
  handover.highlight_bg = options.highlight.background;
}

int get_free_file_number(const HandoverBlock& handover, int lowest) {
  const std::optional<int> number = rtm_find_free_file_number(handover.file_number_table, lowest);
  if (!number) throw ProgramError(ErrorNumber::no_free_file_number);
  return *number;
}

std::string report_file_path(const HandoverBlock& handover, std::string_view station_code) {
  const std::string name = "REPORT." + std::string(station_code);
  // A station code of A/B would otherwise give REPORT.A/B, a file in another directory.
  if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
    throw ProgramError(ErrorNumber::bad_name, "The station code cannot be part of a file name.",
                       glyphs_as_utf8(name), "open");
  }
  return handover.data_path + name;
}

}  // namespace havrel
