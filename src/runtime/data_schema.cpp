#include "runtime/data_schema.h"

#include <algorithm>
#include <set>

#include "platform/database.h"
#include "platform/program_error.h"

namespace havrel {
namespace {

std::string key_expression(const KeyPath& path) {
  std::string parts;
  for (const Field& field : path.fields) {
    if (!parts.empty()) parts += " || ";
    parts += "substr(record, " + std::to_string(field.offset + 1) + ", " +
             std::to_string(field.width) + ")";
  }
  return "CAST(" + parts + " AS BLOB)";
}

std::string index_sql(const std::string& table, const std::string& column) {
  return "CREATE UNIQUE INDEX " + table + "_" + column + " ON " + table + "(" + column + ");";
}

std::string table_sql(const FileDefinition& file) {
  const std::string table(file.name);
  std::string columns =
      "\n  record BLOB NOT NULL CHECK (typeof(record) = 'blob' AND length(record) = " +
      std::to_string(file.record_length) + ")";
  std::string indexes;
  std::set<std::string> made;
  for (int key_number = 0; key_number < std::ssize(file.key_paths); ++key_number) {
    const std::string column = key_column(file, key_number);
    if (!made.insert(column).second) continue;
    columns += ",\n  " + column + " BLOB AS (" + key_expression(file.key_paths[key_number]) + ")";
    indexes += index_sql(table, column);
  }
  return "CREATE TABLE " + table + " (" + columns + ");" + indexes;
}

}  // namespace

std::filesystem::path database_path(const std::string& data_path) {
  return data_path + "havrel.db";
}

bool has_database(const std::string& data_path) {
  const std::filesystem::path path = database_path(data_path);
  return std::filesystem::exists(path) && !std::filesystem::is_empty(path);
}

std::string key_column(const FileDefinition& file, int key_number) {
  int first = 0;
  while (!std::ranges::equal(file.key_paths[first].fields, file.key_paths[key_number].fields)) {
    ++first;
  }
  return "key_" + std::to_string(first);
}

void create_data_files(const std::string& data_path, std::span<const FileDefinition* const> files,
                       const LockWaiting& waiting) {
  const std::filesystem::path path = database_path(data_path);
  if (has_database(data_path)) throw ProgramError(ErrorNumber::file_exists, "", path, "create");
  std::string sql = "BEGIN EXCLUSIVE;";
  for (const FileDefinition* file : files) sql += table_sql(*file);
  Database(path, waiting, Database::Opening::create).execute(sql + "COMMIT");
}

}  // namespace havrel
