#pragma once

#include "platform/program_error.h"

namespace havrel::testing {

/// The number of the error that `work` raises; 0 if it raises none.
template <typename Work>
int error_from(Work work) {
  try {
    work();
  } catch (const ProgramError& error) {
    return static_cast<int>(error.number);
  }
  return 0;
}

}  // namespace havrel::testing
