#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "frame/handover_block.h"
#include "platform/clock.h"
#include "suite/launcher/record_import.h"
#include "suite/launcher/settings.h"

namespace havrel {

/// The directory that holds one agency's data files and settings.
class DataDirectory {
 public:
  /// Waits for other programs by `clock`.
  DataDirectory(const std::filesystem::path& path, Clock& clock);

  bool has_data_files() const;
  std::filesystem::path settings_path() const;

  /// Makes the directory, with data files that hold `records`, and a settings file unless it has
  /// one. If the records cannot be stored, no data files stay behind.
  void create(const Settings& settings, std::span<const RecordImport> records) const;

  /// Stores all the records or none.
  RecordImport::Counts load(std::span<const RecordImport> records) const;

  /// What the menu, its `caller_program`, is started with at the given station.
  HandoverBlock first_handover(const std::string& station_code) const;

 private:
  /// Absolute, and ending in a slash.
  std::string data_path_;
  Clock& clock_;
};

}  // namespace havrel
