#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "masterfiles/data_file.h"
#include "runtime/remembered_records.h"

namespace havrel {

/// The name that a file gives each code, as `DataFile::name_of` gives it, looked up once while the
/// data stands unchanged. A list asks for a name or two of every task it prints, and a look-up
/// through the file costs several times what this does.
class CodeNames {
 public:
  CodeNames(FileGateway& files, DataFile& file) : files_(files), file_(file) {}

  /// Good until the next call.
  std::string_view name_of(std::string_view code);

 private:
  /// Room for the names of the jobs of a million tasks; past it, the rest are looked up each time.
  static constexpr std::size_t most_bytes = std::size_t{16} << 20;

  FileGateway& files_;
  DataFile& file_;
  std::uint64_t data_version_ = 0;
  RememberedRecords names_{most_bytes};
};

}  // namespace havrel
