/*
 * Asks the process whether it can open a wanted number of files, and keeps one flag for a granted
 * request.
 */
#include "frame/file_handle_limit.h"

#include <utility>

#include "platform/program_error.h"

namespace havrel {

HandleStatus FileHandleLimit::set_file_handle_limit(int requested_handle_count) {
  if (requested_handle_count == 0) {
    // Giving back clears the flag, so a second 0 in a row yields nothing_saved.
    return std::exchange(enlarged_, false) ? HandleStatus::done : HandleStatus::nothing_saved;
  }
  if (requested_handle_count < 20 || requested_handle_count > 255) return HandleStatus::bad_count;
  if (!process_.can_open_files(requested_handle_count)) return HandleStatus::not_possible;
  enlarged_ = true;
  return HandleStatus::done;
}

void FileHandleLimit::enlarge() {
  if (set_file_handle_limit(40) != HandleStatus::done) {
    throw ProgramError(ErrorNumber::too_few_file_handles);
  }
}

}  // namespace havrel
