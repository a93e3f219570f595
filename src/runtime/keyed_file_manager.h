#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "platform/database.h"
#include "runtime/file_request.h"
#include "runtime/record_store.h"

namespace havrel {

class OpenFile;

/// Keeps the data files of one data directory, which any number of stations may share.
///
/// A write is durable once it has been answered with `file_status_ok`. A file may be open more than
/// once, and each opening keeps its own position.
class KeyedFileManager {
 public:
  /// Nothing is touched before the first file is opened, and a database is never created.
  KeyedFileManager(std::string data_path, const LockWaiting& waiting);
  ~KeyedFileManager();

  FileStatus rtm_keyed_file_request(FileRequest& request);

  /// Lets other stations write. To be called before anything that can wait: a key, the terminal,
  /// the printer. Positions are kept. False while a write that is one transaction keeps its locks.
  bool release_locks();

  /// Runs `work` as one write: if it throws, nothing that it wrote stays.
  void in_one_transaction(const std::function<void()>& work);

  /// Runs `work` as one write, which stays only if `work` returns true: if it returns false or
  /// throws, nothing that it wrote stays. Whether the write was kept.
  bool write_all_or_none(const std::function<bool()>& work, WriteLock lock);

  /// Changes whenever a read of the request's file may find other records than before: this
  /// program or another station wrote to it. It is taken as a read would take it, within the read
  /// transaction. Of a file that is not open, any write anywhere changes it.
  std::uint64_t data_version(const FileRequest& request);

 private:
  RecordStore& store();
  void close(FileRequest& request);

  std::string data_path_;
  LockWaiting waiting_;
  std::unique_ptr<RecordStore> store_;
  std::map<int, std::unique_ptr<OpenFile>> open_files_;
  int last_file_number_ = 0;
  /// What `data_version` had come to with the connections closed before this one.
  std::uint64_t versions_before_ = 0;
};

/// The lowest file number from `lowest` to 255 that `file_number_table` does not mark as taken.
std::optional<int> rtm_find_free_file_number(std::span<const int> file_number_table, int lowest);

}  // namespace havrel
