/*
 * Keeps the lowest and highest client and job keys noted during a run and, if the special mode was
 * taken beforehand, presets the hand-over block with that range for ticket printing. An empty low
 * end means that no ticket was noted, and then no program is named.
 */
#include "maintenance/print_after_entry.h"

#include "frame/suite_options.h"
#include "frame/suite_programs.h"
#include "runtime/text.h"

namespace havrel {

void PrintAfterEntry::take_special_mode() {
  special_print_mode_ = handover_.special_mode == "special" || handover_.special_mode == "X";
  handover_.special_mode.clear();
}

void PrintAfterEntry::widen_print_range(std::string_view client_job) {
  // The first key sets both ends; after ACME0012, a key of ACME0005 moves the low end alone.
  if (print_range_low_.empty() || client_job < print_range_low_) print_range_low_ = client_job;
  if (client_job > print_range_high_) print_range_high_ = client_job;
}

std::optional<std::string> PrintAfterEntry::start_ticket_printing() {
  if (!special_print_mode_ || print_range_low_.empty()) return std::nullopt;
  handover_.program_name = ticket_printing_program;
  handover_.start_state = "2";
  mark_ticket_print_preset(handover_.suite_options);
  handover_.report_selection = std::string(all_marker) + print_range_low_ + print_range_high_;
  // Has ticket printing offer to delete each ticket that it has printed.
  handover_.special_mode = "special2";
  return std::string(options_program);
}

}  // namespace havrel
