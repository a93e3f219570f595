#include "platform/database.h"

#include <sqlite3.h>

#include <cerrno>
#include <chrono>
#include <exception>
#include <fstream>
#include <string_view>
#include <utility>

#include "platform/group_sharing.h"
#include "platform/program_error.h"

namespace havrel {
namespace {

using namespace std::chrono_literals;

/// Whether SQLite's message says that a table or a column is not there: the file is not as
/// `havrel init` made it, since the programs' SQL is fixed. Any other SQLITE_ERROR is a fault of
/// the programs themselves, such as a BEGIN inside a transaction.
bool tells_of_something_missing(sqlite3* connection) {
  const std::string_view message = sqlite3_errmsg(connection);
  return message.starts_with("no such table") || message.starts_with("no such column") ||
         message.find("has no column named") != std::string_view::npos;
}

ErrorNumber number_for(sqlite3* connection) {
  const int code = sqlite3_extended_errcode(connection);
  if (code == SQLITE_READONLY_DBMOVED) return ErrorNumber::file_missing;
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return ErrorNumber::file_busy;
    case SQLITE_FULL:
      return ErrorNumber::disk_full;
    case SQLITE_PERM:
    case SQLITE_READONLY:
      return ErrorNumber::permission_denied;
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
      return file_error(sqlite3_system_errno(connection), "", "").number;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return ErrorNumber::file_damaged;
    case SQLITE_ERROR:
      return tells_of_something_missing(connection) ? ErrorNumber::file_damaged
                                                    : ErrorNumber::internal_error;
    default:
      return ErrorNumber::internal_error;
  }
}

ProgramError last_error(sqlite3* connection) {
  return ProgramError(number_for(connection), sqlite3_errmsg(connection));
}

}  // namespace

/// Waits for other programs on behalf of one connection, as SQLite's busy handler.
class BusyWait {
 public:
  explicit BusyWait(const LockWaiting& waiting) : waiting_(waiting) {}

  static int retry(void* self, int attempts) {
    return static_cast<BusyWait*>(self)->retry(attempts) ? 1 : 0;
  }

  /// To be called when a call that may have waited has come back. Throws what the notice threw.
  void over() {
    const std::exception_ptr failure = std::exchange(failure_, nullptr);
    if (std::exchange(told_, false)) {
      // Whatever the call did stands, a write that has been committed above all. A notice that
      // cannot be painted away is painted over with the next screen.
      try {
        waiting_.on_long_wait(LongWait::over);
      } catch (...) {
      }
    }
    if (failure) std::rethrow_exception(failure);
  }

 private:
  /// Short pauses let a station in between the transactions of a busy one; the jitter keeps
  /// stations from retrying in step.
  bool retry(int attempts) {
    const auto now = waiting_.clock.ticks();
    if (attempts == 0) start_ = now;
    if (now - start_ >= waiting_.patience) return false;
    if (now - start_ >= long_lock_wait && (!told_ || now - last_told_ >= long_wait_look)) {
      // Nothing may be thrown through SQLite: the call gives up, and `over` throws.
      try {
        waiting_.on_long_wait(std::exchange(told_, true) ? LongWait::going_on : LongWait::begun);
      } catch (...) {
        failure_ = std::current_exception();
        return false;
      }
      last_told_ = now;
    }
    unsigned jitter = 0;
    sqlite3_randomness(sizeof jitter, &jitter);
    waiting_.clock.sleep_for(500us + std::chrono::microseconds(jitter % 1000));
    return true;
  }

  LockWaiting waiting_;
  std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point last_told_;
  bool told_ = false;
  std::exception_ptr failure_;
};

void Statement::Finalize::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

Statement& Statement::start(std::initializer_list<std::string_view> parameters) {
  reset();
  int index = 0;
  for (const std::string_view bytes : parameters) {
    // A null pointer would bind NULL instead of the empty blob.
    const char* data = bytes.empty() ? "" : bytes.data();
    if (sqlite3_bind_blob64(statement_.get(), ++index, data, bytes.size(), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
      fail();
    }
  }
  return *this;
}

int Statement::step() {
  const int result = sqlite3_step(statement_.get());
  busy_wait_->over();
  return result;
}

bool Statement::next_row() {
  const int result = step();
  if (result != SQLITE_ROW && result != SQLITE_DONE) fail();
  return result == SQLITE_ROW;
}

std::string_view Statement::blob() const {
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement_.get(), 0));
  return {bytes, static_cast<std::size_t>(sqlite3_column_bytes(statement_.get(), 0))};
}

std::int64_t Statement::integer(int column) const {
  return sqlite3_column_int64(statement_.get(), column);
}

bool Statement::holds_blob() const {
  return sqlite3_column_type(statement_.get(), 0) == SQLITE_BLOB;
}

Statement::Change Statement::change() {
  const int result = step();
  if (result != SQLITE_DONE && result != SQLITE_CONSTRAINT_UNIQUE) fail();
  reset();
  if (result == SQLITE_CONSTRAINT_UNIQUE) return Change::duplicate_key;
  return sqlite3_changes(sqlite3_db_handle(statement_.get())) > 0 ? Change::made
                                                                  : Change::no_such_row;
}

void Statement::reset() { sqlite3_reset(statement_.get()); }

void Statement::fail() {
  const ProgramError error = last_error(sqlite3_db_handle(statement_.get()));
  reset();
  throw ProgramError(error);
}

void Database::Close::operator()(sqlite3* connection) const { sqlite3_close_v2(connection); }

Database::Database(const std::filesystem::path& path, const LockWaiting& waiting, Opening opening)
    : busy_wait_(std::make_shared<BusyWait>(waiting)) {
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE |
                    (opening == Opening::create ? SQLITE_OPEN_CREATE : 0);
  // An absolute path is never taken for a URI.
  const std::string name = std::filesystem::absolute(path);
  // Left to itself SQLite would keep the group from writing, whatever the umask allows.
  if (opening == Opening::create) {
    std::ofstream(name, std::ios::app).close();
    share_with_directory_group(name);
  }
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(name.c_str(), &connection, flags, nullptr);
  connection_.reset(connection);
  if (result != SQLITE_OK) {
    throw ProgramError(number_for(connection),
                       "Cannot open " + name + ": " + sqlite3_errmsg(connection));
  }

  sqlite3_busy_handler(connection, BusyWait::retry, busy_wait_.get());
  // EXTRA is full sync, and a sync of the directory after the journal has gone: without that a
  // power cut could bring the journal back and undo a write that was acknowledged. SQLite's page
  // cache keeps its own size: a list reads each page of its walk once and remembers names itself,
  // and every page that a larger cache took on would cost a page fault to fill.
  execute("PRAGMA synchronous = EXTRA; PRAGMA cell_size_check = ON");
  check_whole_pages(name);
}

// SQLite misses whole pages by itself, but reads the lost end of a page as zeros, and so as data.
void Database::check_whole_pages(const std::filesystem::path& path) {
  execute("BEGIN; PRAGMA schema_version");  // Takes the read lock: no writer is half way now.
  Statement page_size = prepare("PRAGMA page_size");
  page_size.next_row();
  std::error_code failure;
  const std::uintmax_t length = std::filesystem::file_size(path, failure);
  if (failure) throw file_error(failure.value(), path, "");
  if (length % page_size.integer() != 0) {
    throw ProgramError(ErrorNumber::file_damaged, "the file has been cut short", path);
  }
  roll_back();
}

void Database::execute(const std::string& sql) {
  const int result = sqlite3_exec(connection_.get(), sql.c_str(), nullptr, nullptr, nullptr);
  busy_wait_->over();
  if (result != SQLITE_OK) throw last_error(connection_.get());
}

Statement Database::prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  const int result = sqlite3_prepare_v3(connection_.get(), sql.c_str(), -1,
                                        SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
  Statement prepared(statement, *busy_wait_);
  busy_wait_->over();
  if (result != SQLITE_OK) throw last_error(connection_.get());
  return prepared;
}

void Database::roll_back() noexcept {
  sqlite3* connection = connection_.get();
  for (sqlite3_stmt* statement = sqlite3_next_stmt(connection, nullptr); statement != nullptr;
       statement = sqlite3_next_stmt(connection, statement)) {
    sqlite3_reset(statement);
  }
  if (sqlite3_get_autocommit(connection) == 0) {
    sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

}  // namespace havrel
