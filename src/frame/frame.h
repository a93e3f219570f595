#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/file_gateway.h"
#include "frame/file_handle_limit.h"
#include "frame/handover_block.h"
#include "frame/suite_options.h"
#include "frame/suite_screen.h"
#include "platform/machine.h"
#include "platform/program_error.h"
#include "runtime/dates.h"

namespace havrel {

/// What every program stands on, for one run. A program hands its parts the members they need.
class Frame {
 public:
  /// Reads the hand-over block. If that fails the frame is usable all the same, with an empty
  /// station code, so that `start_program` can raise the error where the trap will report it.
  explicit Frame(const Machine& parts);
  Frame(const Frame&) = delete;

  /// Throws ProgramError unless the program was started within the suite.
  void start_program();

 private:
  /// Comes first, because the members below note here how reading the hand-over block failed.
  std::optional<ProgramError> start_error_;

 public:
  const Machine machine;
  HandoverBlock handover;
  const SuiteOptions options;
  /// The date of the start; it stays when the program runs past midnight.
  const Date today;
  FileGateway files;
  FileHandleLimit file_handles;
  SuiteScreen screen;
};

/// A file number from `lowest` on that the suite is not using, or error 246.
int get_free_file_number(const HandoverBlock& handover, int lowest);

/// Where the reports for the screen of the station `station_code` are kept. Throws ProgramError if
/// the station code could lead out of the data directory.
std::string report_file_path(const HandoverBlock& handover, std::string_view station_code);

}  // namespace havrel
