#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "runtime/record.h"

namespace havrel {

/// One order of a file's records: the fields that make up a unique key, compared byte by byte.
struct KeyPath {
  std::span<const Field> fields;
  /// How many of the leading fields may narrow a search.
  std::size_t search_fields = fields.size();

  std::string key_of(std::string_view record) const {
    std::string key;
    put_key_of(record, key);
    return key;
  }

  /// The same into `key`, whose room is used again.
  void put_key_of(std::string_view record, std::string& key) const {
    key.clear();
    for (const Field& field : fields) key += field.in(record);
  }
};

/// A data file: its name, its record layout and its key paths by key number. Path 0 is the
/// primary key.
struct FileDefinition {
  std::string_view name;
  std::size_t record_length;
  std::span<const Field> fields;
  std::span<const KeyPath> key_paths;
  /// What a record is called, in a pick list and beside its code; no width if it has no name.
  Field name_field{};
};

}  // namespace havrel
