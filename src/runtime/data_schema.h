#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "platform/database.h"
#include "runtime/file_definition.h"
#include "runtime/record_store.h"

/// How data files are laid out in the database: a table each, whose `record` column holds exactly
/// the record's bytes. The database derives the keys, and refuses a wrong length or a duplicate.
namespace havrel {

/// `data_path` is a prefix: empty, or ending in a slash.
std::filesystem::path database_path(const std::string& data_path);

/// Whether there is a database. An empty file is all that an interrupted creation leaves, and
/// counts as none.
bool has_database(const std::string& data_path);

/// The column that holds the keys of a path. Paths with the same fields share one.
std::string key_column(const FileDefinition& file, int key_number);

/// Creates the database with its files empty. Throws ProgramError if there already is one.
void create_data_files(const std::string& data_path, std::span<const FileDefinition* const> files,
                       const LockWaiting& waiting);

/// What a file's table has beyond what a database made before may have.
struct FileShape {
  /// Whether `file_writes` counts the writes to it.
  bool counts_writes = false;
  /// The index that holds its records in primary-key order, which a file walked in that order
  /// along more than one of its paths has; empty if it has none. The database prefers the unique
  /// index of the primary keys, which holds only the keys, so a query is to name this one.
  std::string key_order_index;
};

/// Throws error 54 unless the file's table and its indexes are as `create_data_files` makes them,
/// or made them before it kept records in the indexes of the task paths, and unless every trigger
/// on the table is one that it makes.
/// Then the database holds each record as a BLOB of the record's length, and derives the keys,
/// whatever another program may store; a table need not be read through to know it.
FileShape check_file_shape(RecordStore& store, const FileDefinition& file);

}  // namespace havrel
