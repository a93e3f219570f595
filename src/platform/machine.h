#pragma once

#include "platform/clock.h"
#include "platform/output.h"
#include "platform/process.h"
#include "platform/terminal.h"

namespace havrel {

/// The seam between a program and the machine: `main` supplies the real parts, a test the fakes.
struct Machine {
  Terminal& terminal;
  Clock& clock;
  Process& process;
  Outputs& outputs;
};

}  // namespace havrel
