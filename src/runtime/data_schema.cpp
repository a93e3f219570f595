#include "runtime/data_schema.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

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

/// Whether the path's keys are unique because they hold the whole primary key.
bool holds_primary_key(const FileDefinition& file, const KeyPath& path) {
  return std::ranges::all_of(file.key_paths[0].fields, [&](const Field& field) {
    return std::ranges::count(path.fields, field) > 0;
  });
}

/// Each statement of a file: the form in which it is made, then any older form that a database
/// made before may hold instead.
using Forms = std::vector<std::string>;

/// A path whose keys are unique anyway holds the records too, so that a scan along it reads the
/// pages in order instead of looking each record up where it is stored. Databases made before
/// held only its keys, which is as sound, only slower.
Forms index_sql(const FileDefinition& file, int key_number, const std::string& column) {
  const std::string table(file.name);
  const std::string unique_keys =
      "CREATE UNIQUE INDEX " + table + "_" + column + " ON " + table + "(" + column + ")";
  if (key_number == 0 || !holds_primary_key(file, file.key_paths[key_number])) {
    return {unique_keys};
  }
  return {"CREATE INDEX " + table + "_" + column + " ON " + table + "(" + column + ", record)",
          unique_keys};
}

/// Where the database counts the writes to each file, so that a program can tell which files
/// another station has changed, whatever program wrote.
const std::string counts_sql =
    "CREATE TABLE file_writes (file TEXT PRIMARY KEY, writes INTEGER NOT NULL) WITHOUT ROWID";

/// The triggers that count the writes to a file. A database made before has none.
std::vector<Forms> counting_sql(const std::string& table) {
  std::vector<Forms> triggers;
  for (const std::string event : {"INSERT", "UPDATE", "DELETE"}) {
    std::string trigger = "CREATE TRIGGER " + table;
    trigger.append("_").append(event).append(" AFTER ").append(event).append(" ON ").append(table);
    trigger.append(" BEGIN INSERT INTO file_writes VALUES ('").append(table);
    trigger.append("', 1) ON CONFLICT (file) DO UPDATE SET writes = writes + 1; END");
    triggers.push_back({trigger, ""});
  }
  return triggers;
}

/// The index that holds the records in primary-key order, for a file that lists walk in that order,
/// so that a walk reads the pages in order instead of looking each record up where it is stored.
std::string key_order_index(const FileDefinition& file) {
  const auto walked = [&](const KeyPath& path) {
    return std::ranges::equal(path.fields, file.key_paths[0].fields);
  };
  if (std::ranges::count_if(file.key_paths, walked) == 1) return "";
  return std::string(file.name) + "_in_key_order";
}

/// The table, its indexes, then the triggers that count its writes, each as the database keeps it.
std::vector<Forms> file_sql(const FileDefinition& file) {
  const std::string table(file.name);
  std::string columns =
      "\n  record BLOB NOT NULL CHECK (typeof(record) = 'blob' AND length(record) = " +
      std::to_string(file.record_length) + ")";
  std::vector<Forms> indexes;
  std::set<std::string> made;
  for (int key_number = 0; key_number < std::ssize(file.key_paths); ++key_number) {
    const std::string column = key_column(file, key_number);
    if (!made.insert(column).second) continue;
    columns += ",\n  " + column + " BLOB AS (" + key_expression(file.key_paths[key_number]) + ")";
    indexes.push_back(index_sql(file, key_number, column));
  }
  indexes.insert(indexes.begin(), {"CREATE TABLE " + table + " (" + columns + ")"});
  if (const std::string index = key_order_index(file); !index.empty()) {
    indexes.push_back({"CREATE INDEX " + index + " ON " + table + "(key_0, record)", ""});
  }
  std::ranges::move(counting_sql(table), std::back_inserter(indexes));
  return indexes;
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
  std::string sql = "BEGIN EXCLUSIVE;" + counts_sql + ';';
  for (const FileDefinition* file : files) {
    for (const Forms& statement : file_sql(*file)) sql += statement.front() + ';';
  }
  Database(path, waiting, Database::Opening::create).execute(sql + "COMMIT");
}

FileShape check_file_shape(RecordStore& store, const FileDefinition& file) {
  const std::string table(file.name);
  const std::vector<Forms> expected = file_sql(file);
  // Outside the store's read transaction, so that opening a file leaves no lock behind. A table's
  // name is kept as each statement spells it, and the database takes it in any case.
  const auto stored = [&](const std::string& kinds) {
    Statement query =
        store.prepare("SELECT sql FROM sqlite_schema WHERE tbl_name COLLATE NOCASE IN ('" + table +
                      "', 'file_writes') AND type " + kinds);
    std::set<std::string, std::less<>> statements;
    while (query.next_row()) statements.emplace(query.blob());
    return statements;
  };
  std::set<std::string, std::less<>> statements = stored("<> 'trigger'");
  const std::set<std::string, std::less<>> triggers = stored("= 'trigger'");
  // Another program's trigger could quietly turn a write into nothing, or into more than it was.
  for (const std::string& trigger : triggers) {
    if (std::ranges::none_of(expected, [&](const Forms& statement) {
          return std::ranges::count(statement, trigger) > 0;
        })) {
      throw ProgramError(ErrorNumber::file_damaged, "a trigger that Job Havrel did not make");
    }
  }
  statements.insert(triggers.begin(), triggers.end());

  const auto has = [&](const std::string& form) {
    return form.empty() || statements.contains(form);
  };
  for (const Forms& statement : expected) {
    if (std::ranges::none_of(statement, has)) {
      throw ProgramError(ErrorNumber::file_damaged, "a table that is not as Job Havrel makes it");
    }
  }
  const std::vector<Forms> counting_triggers = counting_sql(table);
  const auto counting = std::ranges::count_if(counting_triggers, [&](const Forms& trigger) {
    return statements.contains(trigger.front());
  });
  // A trigger that counts into no table would fail every write.
  if (counting > 0 && !statements.contains(counts_sql)) {
    throw ProgramError(ErrorNumber::file_damaged, "a trigger that is not as Job Havrel makes it");
  }
  const std::string index = key_order_index(file);
  const bool has_index = !index.empty() && statements.contains("CREATE INDEX " + index + " ON " +
                                                               table + "(key_0, record)");
  return {.counts_writes = counting == std::ssize(counting_triggers),
          .key_order_index = has_index ? index : ""};
}

}  // namespace havrel
