#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "masterfiles/data_file.h"

namespace havrel {

/// The name that a file gives each code, as `DataFile::name_of` gives it, looked up once while the
/// data stands unchanged. A list asks for the same few employees, categories and statuses on every
/// task, and a look-up through the file costs some ten times what this does.
class CodeNames {
 public:
  CodeNames(FileGateway& files, DataFile& file);

  /// Good until the data changes, which a later call then finds.
  std::string_view name_of(std::string_view code);

 private:
  /// Past this many codes, the rest are looked up each time.
  static constexpr std::size_t most_codes = 4096;

  struct Entry {
    std::string code;
    std::string name;
  };

  void forget_all_if_changed();

  FileGateway& files_;
  DataFile& file_;
  std::uint64_t data_version_ = 0;
  /// In the order first asked for; never reallocated, so that a name stays where it is.
  std::vector<Entry> entries_;
  /// Twice as many as there can be entries, each 0 or an entry's place from 1.
  std::vector<std::uint32_t> slots_;
};

}  // namespace havrel
