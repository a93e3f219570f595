/*
 * Starts the launcher with the system's process, clock and console, and takes the data directory
 * and the need for plain glyphs from the environment.
 */
#include <cstdlib>
#include <iostream>

#include "platform/ascii_glyphs.h"
#include "suite/launcher/launcher.h"

int main(int argc, char** argv) {
  havrel::SystemProcess process;
  havrel::SystemClock clock;
  return havrel::run_launcher(
      {argv + 1, argv + argc},
      {process, clock, std::cout, std::cerr,
       havrel::default_data_directory(std::getenv("XDG_DATA_HOME"), std::getenv("HOME")),
       !havrel::locale_is_utf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"),
                               std::getenv("LANG"))});
}
