#pragma once

#include <string>

#include "runtime/file_definition.h"
#include "runtime/record.h"

namespace havrel {

/// What can be asked of the keyed file manager. A read that succeeds fills the record buffer and
/// makes that record the current one; a read that fails leaves the buffer as it was, and no record
/// current.
enum class FileOp {
  /// Starts the manager afresh, with no file open.
  file_op_initialise = -1,
  file_op_open = 0,
  /// Harmless on a file that is not open.
  file_op_close = 1,
  /// Adds the buffer's record, which becomes the current one.
  file_op_add = 2,
  /// Replaces the current record by the buffer's. Stepping goes on from the place it had before.
  file_op_rewrite = 3,
  /// Deletes the current record. Stepping goes on from the place it had.
  file_op_delete = 4,
  /// Reads the record that has the buffer's key.
  file_op_read_key = 5,
  /// Past the last record this keeps failing, and the previous record is the last.
  file_op_read_next = 6,
  /// Before the first record this keeps failing, and the next record is the first.
  file_op_read_previous = 7,
  /// Reads the first record at or after the buffer's key. Blank fields at the end of the key count
  /// as lower than anything.
  file_op_read_from_key = 9,
  file_op_read_first = 12,
  /// Puts the current record's primary key into `key_value`, and its bytes into `marked_record`.
  file_op_mark_position = 22,
  /// Reads the record that `key_value` marks.
  file_op_return_to_mark = 23,
  /// Makes `key_prefix` of the leading key fields that the buffer has filled in completely, and
  /// blanks the other key fields, so that `file_op_read_from_key` starts at the prefix.
  file_op_start_search = 26,
  /// Puts the key of the record now in the buffer into `key_value`.
  file_op_fetch_key = 27,
};
using enum FileOp;

/// The ordinary outcomes of a request. Anything else is thrown as a ProgramError, so that it can
/// never be taken for the end of a file.
enum class FileStatus {
  file_status_ok = 0,
  file_status_not_found = 4,
  file_status_duplicate = 5,
  file_status_end_reached = 9,
  /// The record to rewrite or delete is no longer as it was read, or is gone.
  file_status_changed = 80,
};
using enum FileStatus;

/// What a program keeps for one data file and hands to the manager with each request.
struct FileRequest {
  explicit FileRequest(const FileDefinition& definition)
      : file(definition), record_buffer(definition.record_length) {}

  const FileDefinition& file;
  FileOp function_code = file_op_open;
  /// The manager's number for the file; above 0 while it is open.
  int file_number = 0;
  /// The key path that orders and finds the records.
  int key_number = 0;
  Record record_buffer;
  std::string key_prefix;
  std::string key_value;
  std::string marked_record;
};

/// The function code and its name, as the error report shows them: "6 (read next)".
std::string describe(FileOp function_code);

}  // namespace havrel
