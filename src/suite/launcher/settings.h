#pragma once

#include <filesystem>
#include <string>

#include "frame/suite_options.h"

namespace havrel {

/// What `havrel.toml` holds. The initial values are those of a new installation.
struct Settings {
  SuiteOptions options;
  /// These two are for the system, so in UTF-8.
  std::string printer;
  std::string print_command;

  std::string printer_eject = "\f";
  std::string printer_page_start;
  std::string printer_report_end;
};

/// A setting that the file leaves out keeps its initial value. Throws InputError, naming the line,
/// at an unknown key or a bad value.
Settings read_settings(const std::filesystem::path& path);

/// The text of a file that holds every setting, each with its explanation.
std::string settings_file_text(Settings settings);

}  // namespace havrel
