#pragma once

#include "frame/frame.h"
#include "frame/program.h"

namespace havrel {

/// Runs the program from its start-up to the start of the next one. The first error is reported
/// and leads to the program's shutdown; after a further one the operator may end at once with Esc.
/// Returns the exit status, which is not 0 when the program ends after an error, starting no other.
/// A program that fails before it has had a key from the operator never starts itself again.
int run_under_error_trap(Frame& frame, Program& program);

}  // namespace havrel
