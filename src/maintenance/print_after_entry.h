#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/handover_block.h"

namespace havrel {

/// The mode of the ticket program in which the tickets that were added or changed go on to be
/// printed, together with all that lie between them.
class PrintAfterEntry {
 public:
  explicit PrintAfterEntry(HandoverBlock& handover) : handover_(handover) {}

  /// Sees whether the caller asked for the mode, and clears the request: it holds for one run.
  void take_special_mode();

  void widen_print_range(std::string_view client_job);

  /// If there is anything to print, presets the hand-over block and names the program to start.
  std::optional<std::string> start_ticket_printing();

 private:
  HandoverBlock& handover_;
  bool special_print_mode_ = false;
  std::string print_range_low_;
  std::string print_range_high_;
};

}  // namespace havrel
