#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace havrel {

struct CsvRow {
  /// The line of the file on which the row begins, from 1.
  std::size_t line = 0;
  std::vector<std::string> cells;
};

/// A CSV file, still in UTF-8. Every row has as many cells as the header.
struct CsvTable {
  std::filesystem::path source;
  CsvRow header;
  std::vector<CsvRow> rows;
};

/// Rows whose cells are all blank are left out. Throws InputError if the file is malformed.
CsvTable read_csv_table(const std::filesystem::path& path);

}  // namespace havrel
