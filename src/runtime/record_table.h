#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/database.h"
#include "runtime/data_schema.h"
#include "runtime/file_definition.h"
#include "runtime/record_store.h"

namespace havrel {

/// Finds and writes the records of one data file by key. It keeps no position: that it goes on
/// with an open cursor where it can shows only in its speed. A record that it returns is good
/// until the next call.
class RecordTable {
 public:
  using Found = std::optional<std::string_view>;

  RecordTable(RecordStore& store, const FileDefinition& file);

  Found with_key(int key_number, std::string_view key);
  Found first_from(int key_number, std::string_view key);
  Found first_after(int key_number, std::string_view key);
  Found last_before(int key_number, std::string_view key);

  /// Changes when a read may find other records of this file than before.
  std::uint64_t data_version();

  Statement::Change insert(std::string_view record);

  /// Both find no such row unless the file still holds exactly the bytes `as_read`.
  Statement::Change replace(std::string_view as_read, std::string_view record);
  Statement::Change erase(std::string_view as_read);

 private:
  /// Where the answer lies from the key sought.
  enum class Direction { from, after, before };

  /// The queries of one key path.
  struct Path {
    Statement equal;
    Statement forward;
    Statement backward;
  };

  Path& path(int key_number);
  Found scan(int key_number, Direction direction, std::string_view key);
  /// The row that a query stands at: a sound record, or what is wrong with it.
  struct Row {
    std::string_view record{};
    const char* damage = nullptr;
  };

  Found row_of(Statement& query) const;
  Row row_at(const Statement& query) const;

  RecordStore& store_;
  const FileDefinition& file_;
  FileShape shape_;
  std::vector<std::optional<Path>> paths_;
  Statement insert_;
  Statement replace_;
  Statement erase_;

  /// The query last scanned and the key of the row that it gave last, so that its next row is the
  /// answer to the same question about that key.
  Statement* cursor_ = nullptr;
  Direction cursor_direction_ = Direction::from;
  std::string cursor_key_;
  std::uint64_t cursor_epoch_ = 0;

  /// The file's version as of a data epoch, since it changes only with that.
  std::uint64_t version_ = 0;
  std::optional<std::uint64_t> version_epoch_;
};

}  // namespace havrel
