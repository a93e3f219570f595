/*
 * Builds the real terminal, clock, process and outputs, and lends them to the given function for
 * one run.
 */
#include "frame/program_main.h"

#include <cstdio>
#include <cstdlib>
#include <exception>

namespace havrel {

int run_on_this_machine(int (*run)(const Machine&)) {
  try {
    const std::unique_ptr<Terminal> terminal = open_system_terminal();
    SystemClock clock;
    SystemProcess process;
    SystemOutputs outputs(clock);
    return run({*terminal, clock, process, outputs});
  } catch (const std::exception& error) {
    // The terminal object is already destroyed here, before the message is written.
    std::fprintf(stderr, "havrel: %s\n", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace havrel
