#pragma once

#include "platform/process.h"

namespace havrel {

enum class HandleStatus { done = 0, not_possible = 1, bad_count = 2, nothing_saved = 3 };

/// Lets a program that opens many files make sure beforehand that it may.
class FileHandleLimit {
 public:
  explicit FileHandleLimit(Process& process) : process_(process) {}

  /// Asks for 20 to 255 handles, or with 0 gives back what was asked for.
  HandleStatus set_file_handle_limit(int requested_handle_count);

  /// Asks for the 40 handles that the larger programs want, or throws error 111.
  void enlarge();
  void restore() { set_file_handle_limit(0); }

 private:
  Process& process_;
  bool enlarged_ = false;
};

}  // namespace havrel
