#pragma once

#include <string>

#include "runtime/file_request.h"
#include "runtime/record_table.h"

namespace havrel {

/// One opening of a data file, with its own position and current record.
class OpenFile {
 public:
  OpenFile(RecordStore& store, const FileDefinition& file) : file_(file), table_(store, file) {}

  /// Carries out any request but initialise, open and close.
  FileStatus perform(FileRequest& request);

  std::uint64_t data_version() { return table_.data_version(); }

 private:
  enum class Place { before_first, at_anchor, after_last };

  FileStatus read_key(FileRequest& request, int key_number, std::string_view key);
  FileStatus read_next(FileRequest& request);
  FileStatus read_previous(FileRequest& request);
  FileStatus arrive(FileRequest& request, RecordTable::Found record, Place otherwise);
  FileStatus add(const Record& record);
  FileStatus rewrite(const Record& record);
  FileStatus remove();
  /// The status of a rewrite or delete. One that did nothing to a record that is still as it was
  /// read is error 54.
  FileStatus written(Statement::Change change);

  /// Makes another record current, or none, while stepping goes on from where it was.
  void set_current(std::string_view record);
  const std::string& anchor() const { return anchor_is_current_ ? current_ : anchor_; }

  const FileDefinition& file_;
  RecordTable table_;
  Place place_ = Place::before_first;
  /// The record that stepping goes on from, along any path. It need not be on file any more.
  /// Mostly it is the current record, which then stands for it.
  std::string anchor_;
  bool anchor_is_current_ = false;
  /// The current record as it was last read or written; empty when there is none.
  std::string current_;
  /// Room for the key that is sought or that stepping goes on from.
  std::string key_;
};

}  // namespace havrel
