#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace havrel {

/// The numbers that the error report shows.
enum class ErrorNumber {
  device_timeout = 24,
  device_fault = 25,
  out_of_paper = 27,
  internal_error = 51,
  file_missing = 53,
  file_damaged = 54,
  io_error = 57,
  file_exists = 58,
  disk_full = 61,
  bad_name = 64,
  permission_denied = 70,
  file_busy = 71,
  not_a_file = 75,
  program_missing = 76,
  record_gone = 80,
  too_few_file_handles = 111,
  not_started_in_suite = 245,
  no_free_file_number = 246,
  bad_handover_block = 247,
};

/// A numbered failure. It abandons whatever the program was doing and ends at the error trap.
/// `what()` holds the particulars, if there are any. All its texts are UTF-8.
class ProgramError : public std::runtime_error {
 public:
  explicit ProgramError(ErrorNumber error_number, const std::string& detail = "",
                        std::string file = "", std::string function_text = "")
      : std::runtime_error(detail),
        number(error_number),
        file_name(std::move(file)),
        function(std::move(function_text)) {}

  ErrorNumber number;
  std::string file_name;  ///< The data file, output or program concerned.
  std::string function;   ///< What was being done to it.
};

/// The error that stands for the `errno` value of a failed file operation.
ProgramError file_error(int system_error, std::string file_name, std::string function);

}  // namespace havrel
