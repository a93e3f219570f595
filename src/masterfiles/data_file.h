#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/file_gateway.h"
#include "runtime/file_request.h"
#include "runtime/record.h"

namespace havrel {

/// The access routine of one data file, with its record buffer and its own position.
class DataFile {
 public:
  /// Any file, as it is. The classes of data_files.h add what is particular to each.
  DataFile(FileGateway& gateway, const FileDefinition& definition, bool absent = false)
      : gateway_(gateway), request_(definition), absent_(absent) {}
  DataFile(const DataFile&) = delete;
  virtual ~DataFile() = default;

  /// Makes a request along the key path in use; FileOp tells what each does. A file that the suite
  /// declares absent answers `file_status_ok` to everything, and does nothing.
  virtual FileStatus access(FileOp function_code);

  void open() { access(file_op_open); }
  void close() { access(file_op_close); }

  /// Whether a read brought a record, which it never does from an absent file.
  bool read(FileOp function_code) { return access(function_code) == file_status_ok && !absent_; }

  /// Reads by `key`, the key fields run together. When there is no such record, the buffer holds
  /// the key and the file's not-found text, and nothing of the record read before.
  bool look_up(std::string_view key);

  /// The name field after `look_up`, which is good until the next read.
  std::string_view name_of(std::string_view key);

  /// Changes whenever a read of this file may find other records than before.
  std::uint64_t data_version() { return gateway_.data_version(request_); }

  /// Reads the first record whose key is at or after `key`, which may stop short after any field.
  bool read_from(std::string_view key);

  void use_key_path(int key_number) { request_.key_number = key_number; }

  Record& record() { return request_.record_buffer; }
  const Record& record() const { return request_.record_buffer; }
  std::string_view operator[](const Field& field) const { return record()[field]; }
  Date operator[](const DateFields& date) const { return record()[date]; }

  /// What `file_op_fetch_key` and `file_op_mark_position` give and `file_op_return_to_mark` takes.
  std::string& key_value() { return request_.key_value; }
  /// The record that `file_op_mark_position` marked, as it was read.
  const std::string& marked_record() const { return request_.marked_record; }
  /// What `file_op_start_search` gives.
  const std::string& key_prefix() const { return request_.key_prefix; }

  const FileDefinition& definition() const { return request_.file; }
  bool absent() const { return absent_; }

 protected:
  /// What the record's name field says after a failed read by key; empty to leave it alone.
  virtual std::string_view not_found_text() const { return ""; }

 private:
  void put_key(std::string_view key);

  FileGateway& gateway_;
  FileRequest request_;
  bool absent_;
};

}  // namespace havrel
