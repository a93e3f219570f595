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

/// Throws error 54 unless the file's table and its indexes are as `create_data_files` makes them,
/// or made them before it kept records in the indexes of the task paths, and unless every trigger
/// on the table is one that it makes.
/// Then the database holds each record as a BLOB of the record's length, and derives the keys,
/// whatever another program may store; a table need not be read through to know it.
/// Returns whether the database counts the file's writes in `file_writes`, as one made before it
/// did so does not.
bool check_file_shape(RecordStore& store, const FileDefinition& file);

}  // namespace havrel
