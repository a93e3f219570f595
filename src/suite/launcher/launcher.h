#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/process.h"

namespace havrel {

/// What the `havrel` command has around it.
struct LauncherSurroundings {
  Process& process;
  Clock& clock;
  std::ostream& out;
  std::ostream& errors;
  /// Used without `--data`; empty if there is none.
  std::filesystem::path default_data_directory;
  /// Under a locale that is not UTF-8, what it writes keeps to ASCII.
  bool ascii_only = false;
};

/// `havrel` under the user's directory for data, from the values of XDG_DATA_HOME and HOME, either
/// of which may be null. Empty if neither tells where that is.
std::filesystem::path default_data_directory(const char* xdg_data_home, const char* home);

/// Runs the `havrel` command, whose `arguments` do not include its own name: opens the menu,
/// creates a data directory or loads records. Returns the exit status.
int run_launcher(std::vector<std::string> arguments, const LauncherSurroundings& surroundings);

}  // namespace havrel
