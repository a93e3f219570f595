#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "frame/suite_options.h"
#include "runtime/file_request.h"
#include "runtime/keyed_file_manager.h"

namespace havrel {

/// The one way from a program to its data files.
class FileGateway {
 public:
  FileGateway(const std::string& data_path, const SuiteOptions& options, const LockWaiting& waiting)
      : manager_(data_path, waiting), options_(options) {}

  /// Has the request carried out. An error is thrown with the file and the function named in it.
  FileStatus call_file_manager(FileRequest& request);

  /// Lets other stations write. The screen sees to this before it waits; anything else that can
  /// wait must call it first. False while a write that is one transaction keeps its locks.
  bool release_locks() { return manager_.release_locks(); }

  /// Runs `work` as one write: if it throws, nothing that it wrote stays.
  void in_one_transaction(const std::function<void()>& work) { manager_.in_one_transaction(work); }

  /// Runs `work` as one write, which stays only if `work` returns true: if it returns false or
  /// throws, nothing that it wrote stays. Whether the write was kept.
  bool write_all_or_none(const std::function<bool()>& work, WriteLock lock = WriteLock::writers) {
    return manager_.write_all_or_none(work, lock);
  }

  /// Changes whenever a read of `reading`'s file may find other records than before. It is taken
  /// as a read by key of that file would take it, and is never to be asked for between
  /// `release_locks` and a wait.
  std::uint64_t data_version(const FileRequest& reading);

  /// The settings that say which files exist.
  const SuiteOptions& options() const { return options_; }

 private:
  KeyedFileManager manager_;
  const SuiteOptions& options_;
};

}  // namespace havrel
