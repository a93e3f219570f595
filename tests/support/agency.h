#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "frame/file_gateway.h"
#include "frame/handover_block.h"
#include "frame/suite_options.h"
#include "masterfiles/data_files.h"
#include "support/temporary_directory.h"

namespace havrel::testing {

/// Values for some fields of a record, in the code page; the other fields are blank.
using FieldValues = std::vector<std::pair<Field, std::string>>;

std::string record_of(const FileDefinition& file, const FieldValues& values);

/// A real data directory with the ten files, empty at first. What a test does to it while a
/// program waits is what another station would do.
class Agency {
 public:
  /// In a temporary directory, or in `kept`, which gets the ten files, empty, unless it has a
  /// database.
  explicit Agency(const std::optional<std::filesystem::path>& kept = std::nullopt);

  const std::filesystem::path& directory() const { return directory_; }
  std::string data_path() const { return directory().string() + '/'; }

  /// Adds a record, filled up with blanks, or replaces the one with its key.
  void put(const FileDefinition& file, std::string_view record);
  void put(const FileDefinition& file, const FieldValues& values);
  void remove(const FileDefinition& file, std::string_view key);

  /// Makes many changes as one write, which is much faster.
  void at_once(const std::function<void()>& changes) { files_.in_one_transaction(changes); }

  /// All records in key order, without their trailing blanks; and their keys.
  std::vector<std::string> records(const FileDefinition& file);
  std::vector<std::string> keys(const FileDefinition& file);

  /// What the menu would hand to a program at a station of this agency. The three printer strings
  /// are "<eject>", "<start>" and "<end>".
  HandoverBlock handover() const;

  /// The settings that go into `handover`: station 001 of "Test Agency", heading code "TA".
  SuiteOptions options;

  /// The clock of a real station, which the files wait by.
  SystemClock clock;

 private:
  std::optional<TemporaryDirectory> temporary_;
  std::filesystem::path directory_;
  FileGateway files_;
};

}  // namespace havrel::testing
