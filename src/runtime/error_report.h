#pragma once

#include <string_view>

#include "platform/program_error.h"
#include "runtime/console.h"

namespace havrel {

/// What an error means and what to do about it, for the operator.
std::string_view explanation_of(ErrorNumber number);

/// Shows the error in a window and waits for a key.
void rtm_report_error(Console& console, const ProgramError& error, std::string_view station_code);

/// Shows an error that came while the program was closing after another, and returns the key that
/// the operator answered with.
Key rtm_read_error_answer(Console& console, const ProgramError& error,
                          std::string_view station_code);

}  // namespace havrel
