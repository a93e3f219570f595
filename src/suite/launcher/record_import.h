#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "frame/file_gateway.h"
#include "runtime/file_definition.h"
#include "suite/launcher/csv_table.h"

namespace havrel {

/// The data file of that name, in capitals or not. Throws BadValue, listing the names there are.
const FileDefinition& data_file_named(std::string_view name);

/// The rows of a CSV table, checked and ready to go into a data file. A column is named after its
/// field; number k of a repeated field is `name_k`.
class RecordImport {
 public:
  struct Counts {
    std::size_t added = 0;
    std::size_t replaced = 0;
  };

  /// Checks everything, so that no lock is held meanwhile. Throws InputError at the first fault.
  RecordImport(const FileDefinition& file, const CsvTable& table);

  /// Adds the records, or replaces the named fields of those on file. To be called within
  /// `FileGateway::in_one_transaction`.
  Counts store(FileGateway& files) const;

 private:
  const FileDefinition& file_;
  std::vector<Field> columns_;
  std::vector<Record> records_;
};

}  // namespace havrel
