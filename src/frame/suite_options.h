#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/key.h"
#include "runtime/dates.h"
#include "runtime/decoration.h"
#include "runtime/screen.h"

namespace havrel {

/// Position 165 of the suite options: "1", "0" or anything else.
enum class EstimatingModule {
  installed,
  /// Not installed, and its estimate file declared not to exist.
  absent,
  not_installed,
};

/// The suite's settings, which the hand-over block carries as one text of fixed positions. The
/// initial values are those of a new installation.
struct SuiteOptions {
  /// Handed on only: the data files are always shared safely.
  bool multi_user = true;
  std::string station_code;

  HeaderColours header{{15, 1}, 3};
  Colours window{15, 1};
  Colours normal{7, 0};
  Colours highlight{0, 7};
  Colours prompt{11, 0};
  Colours message{14, 0};

  DateOrder date_order = DateOrder::month_first;
  std::string company_name;
  std::string heading_code;

  /// The task, control and ticket files are declared not to exist.
  bool module_files_absent = false;
  EstimatingModule estimating = EstimatingModule::absent;
  bool hints_off = false;

  std::array<Key, 2> pick_list_keys{function_key(2), function_key(4)};
  Key calculator_key = alt_c_key;
  Key calendar_key = alt_d_key;

  bool estimating_installed() const { return estimating == EstimatingModule::installed; }
  bool estimate_file_absent() const { return estimating == EstimatingModule::absent; }
};

/// Throws ProgramError if the text ends before the date order; later positions may be missing.
SuiteOptions decode_suite_options(std::string_view text);

std::string encode_suite_options(const SuiteOptions& options);

/// Sets the two positions by which the ticket program tells KVBROPTS that it has left a preset.
void mark_ticket_print_preset(std::string& suite_options);

}  // namespace havrel
