#pragma once

#include "frame/error_trap.h"
#include "frame/frame.h"
#include "platform/machine.h"

namespace havrel {

/// Runs a program, constructed from a Frame, on the given machine. Returns its exit status.
template <typename SomeProgram>
int run_program(const Machine& machine) {
  Frame frame(machine);
  SomeProgram program(frame);
  return run_under_error_trap(frame, program);
}

/// Calls `run` with the real machine. Without a terminal it says so on standard error and fails.
int run_on_this_machine(int (*run)(const Machine&));

/// All that a program's `main` has to do.
template <typename SomeProgram>
int program_main() {
  return run_on_this_machine(run_program<SomeProgram>);
}

}  // namespace havrel
