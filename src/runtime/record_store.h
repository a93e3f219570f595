#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/database.h"

namespace havrel {

/// Whom a write keeps out while it lasts.
enum class WriteLock {
  /// Other writers; readers only while it commits, for which it may have to wait.
  writers,
  /// Everybody, from the start: once it has begun, nothing that it does waits for another
  /// station, its commit included.
  everybody,
};

/// A program's connection to the database, and its transactions.
///
/// Reads share one short transaction, which saves taking and dropping a file lock for each. Nobody
/// can write while it lasts, so it ends after a few milliseconds, and `release_locks` must end it
/// before the program waits for anything.
class RecordStore {
 public:
  RecordStore(const std::string& data_path, const LockWaiting& waiting);

  Statement prepare(const std::string& sql) { return database_.prepare(sql); }

  /// To be called before each read.
  void before_read();

  /// Starts a read unless a transaction is under way, whose reads stand until it ends.
  void begin_reading();

  /// Runs an INSERT, UPDATE or DELETE. A long run of them pauses now and then, since another
  /// station would seldom hit the moment between two.
  Statement::Change write(Statement& statement, std::initializer_list<std::string_view> parameters);

  /// Ends a read transaction. False inside `in_one_transaction`, whose locks stay until it ends.
  bool release_locks();

  /// Runs `work` as one write: if it throws, nothing that it wrote stays.
  void in_one_transaction(const std::function<void()>& work);

  /// Runs `work` as one write, which stays only if `work` returns true: if it returns false or
  /// throws, nothing that it wrote stays. Whether the write was kept.
  bool write_all_or_none(const std::function<bool()>& work, WriteLock lock);

  /// Changes when statements in progress have been dropped or can no longer be trusted.
  std::uint64_t cursor_epoch() const { return cursor_epoch_; }

  /// Changes when the data may have changed. Up to date after `before_read`.
  std::uint64_t data_epoch() const { return data_epoch_; }

  /// Changes when a read of the file may find other records than before, as a read would find
  /// them now or in the transaction under way; it never comes back to a value that it had. The
  /// writes to a file that the database does not count change it whenever anything changes. Never
  /// above `data_epoch`.
  std::uint64_t file_version(std::string_view file, bool counted);

 private:
  enum class Transaction { none, reading, writing };

  void before_write();
  void let_others_write();
  void end_transaction();

  /// What the counts of writes last said of one file.
  struct Counted {
    std::int64_t writes = 0;
    std::uint64_t version = 0;
  };

  void read_counts();

  Clock& clock_;
  Database database_;
  Statement begin_;
  Statement data_version_query_;
  Transaction transaction_ = Transaction::none;
  std::chrono::steady_clock::time_point read_deadline_;
  std::chrono::steady_clock::time_point run_of_writes_start_;
  std::chrono::steady_clock::time_point last_write_end_;
  std::int64_t data_version_ = 0;
  std::uint64_t cursor_epoch_ = 0;
  std::uint64_t data_epoch_ = 0;
  std::optional<Statement> counts_query_;
  std::map<std::string, Counted, std::less<>> counts_;
  /// The data epoch at which the counts were read last.
  std::optional<std::uint64_t> counted_epoch_;
};

}  // namespace havrel
