#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"

struct sqlite3;
struct sqlite3_stmt;

namespace havrel {

/// How long a call waits for another program to let go of the database before it fails.
inline constexpr std::chrono::seconds lock_patience{30};

/// How long a call waits before the wait is long enough to tell the operator.
inline constexpr std::chrono::seconds long_lock_wait{1};

/// How often a long wait looks up from the database to the operator.
inline constexpr std::chrono::milliseconds long_wait_look{50};

/// Where a long wait for another program stands.
enum class LongWait { begun, going_on, over };

/// How a Database waits while another program holds it: by `clock`, for `patience`.
struct LockWaiting {
  Clock& clock;
  std::chrono::milliseconds patience = lock_patience;
  /// Called with `begun` once a call has waited `long_lock_wait`, with `going_on` every
  /// `long_wait_look` after that, and with `over` when the call returns or fails. It must not use
  /// the database, nor wait for anything, since the call may hold locks. What it throws ends the
  /// wait, and the call fails with it; but once the wait is over, the call's own outcome stands.
  std::function<void(LongWait)> on_long_wait = [](LongWait) {};
};

class BusyWait;

/// A prepared SQL statement. It must not outlive its Database.
class Statement {
 public:
  /// Starts the statement afresh, with the parameters bound as blobs.
  Statement& start(std::initializer_list<std::string_view> parameters = {});

  /// Moves to the next row; false when there is none.
  bool next_row();

  /// The first column of the row, good until the statement is used again.
  std::string_view blob() const;
  /// The value in `column`, from 0.
  std::int64_t integer(int column = 0) const;
  /// Whether the first column is a blob, and not text, a number or NULL.
  bool holds_blob() const;

  enum class Change { made, no_such_row, duplicate_key };

  /// Runs an INSERT, UPDATE or DELETE. Outside a transaction the change is durable on return.
  Change change();

  /// Drops the rows not yet read.
  void reset();

 private:
  friend class Database;
  struct Finalize {
    void operator()(sqlite3_stmt* statement) const;
  };

  Statement(sqlite3_stmt* statement, BusyWait& busy_wait)
      : statement_(statement), busy_wait_(&busy_wait) {}
  /// Runs the statement a step further.
  int step();
  [[noreturn]] void fail();

  std::unique_ptr<sqlite3_stmt, Finalize> statement_;
  BusyWait* busy_wait_;
};

/// An SQLite database with a rollback journal and full sync. While another process holds it, a
/// call is retried about every millisecond for as long as `LockWaiting` allows. Every failure is a
/// ProgramError.
class Database {
 public:
  enum class Opening { existing, create };

  Database(const std::filesystem::path& path, const LockWaiting& waiting,
           Opening opening = Opening::existing);

  void execute(const std::string& sql);
  Statement prepare(const std::string& sql);

  /// Resets every statement and gives up the open transaction, if any, and with it all locks.
  void roll_back() noexcept;

 private:
  struct Close {
    void operator()(sqlite3* connection) const;
  };

  void check_whole_pages(const std::filesystem::path& path);

  std::shared_ptr<BusyWait> busy_wait_;
  std::unique_ptr<sqlite3, Close> connection_;
};

}  // namespace havrel
