/*
 * Translates `errno` values into the numbers of the error report, keeping the system's own text as
 * the detail.
 */
#include "platform/program_error.h"

#include <cerrno>
#include <cstring>

namespace havrel {
namespace {

// Several causes share a number: ENOENT and ENOTDIR both give 53. A value not listed, such as EIO,
// gives 57.
ErrorNumber number_for(int system_error) {
  switch (system_error) {
    case ENOENT:
    case ENOTDIR:
      return ErrorNumber::file_missing;
    case EEXIST:
      return ErrorNumber::file_exists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return ErrorNumber::disk_full;
    case EACCES:
    case EPERM:
    case EROFS:
      return ErrorNumber::permission_denied;
    case EMFILE:
    case ENFILE:
      return ErrorNumber::too_few_file_handles;
    default:
      return ErrorNumber::io_error;
  }
}

}  // namespace

ProgramError file_error(int system_error, std::string file_name, std::string function) {
  return ProgramError(number_for(system_error), std::strerror(system_error), std::move(file_name),
                      std::move(function));
}

}  // namespace havrel
