/*
 * Decides when the connection's transactions begin and end, so that reads are cheap and other
 * stations still get to write. `before_read` opens a read transaction or reuses one that is still
 * young; a write gives it up first, then runs by itself or inside `write_all_or_none`. Two epochs
 * only ever rise: one tells scans that their statements are void, the other tells caches that data
 * may have changed.
 */
#include "runtime/record_store.h"

#include "runtime/data_schema.h"

namespace havrel {
namespace {

/// Well inside the 50 ms for which a reader may hold up another station's save.
constexpr std::chrono::milliseconds longest_read{25};

constexpr std::chrono::milliseconds longest_run_of_writes{100};
/// Long enough for a waiting station to try again.
constexpr std::chrono::milliseconds pause_for_others{3};

}  // namespace

RecordStore::RecordStore(const std::string& data_path, const LockWaiting& waiting)
    : clock_(waiting.clock),
      database_(database_path(data_path), waiting),
      begin_(database_.prepare("BEGIN")),
      data_version_query_(database_.prepare("PRAGMA data_version")) {}

void RecordStore::before_read() {
  if (transaction_ == Transaction::writing) return;
  if (transaction_ == Transaction::reading && clock_.ticks() < read_deadline_) {
    return;
  }
  end_transaction();
  transaction_ = Transaction::reading;
  // Should starting the transaction throw, the zero deadline makes the next call roll back and
  // begin anew instead of reusing half a transaction.
  read_deadline_ = {};
  begin_.start().next_row();
  // This takes the read lock, and tells whether another station has written since the last one.
  data_version_query_.start().next_row();
  if (const auto version = data_version_query_.integer(); version != data_version_) {
    // SQLite's data_version shows only the commits of other connections; this one's own writes
    // raise the epoch in `before_write`.
    data_version_ = version;
    ++data_epoch_;
  }
  data_version_query_.reset();
  read_deadline_ = clock_.ticks() + longest_read;
}

Statement::Change RecordStore::write(Statement& statement,
                                     std::initializer_list<std::string_view> parameters) {
  before_write();
  // Within `write_all_or_none` the write lock is already held, and a pause would only lengthen it.
  if (transaction_ == Transaction::none) let_others_write();
  const Statement::Change change = statement.start(parameters).change();
  last_write_end_ = clock_.ticks();
  return change;
}

void RecordStore::let_others_write() {
  const auto now = clock_.ticks();
  // With writes 1 ms apart, calls return early until the run is 100 ms old; then one sleeps 3 ms
  // and a new run begins. A gap of 3 ms or more begins a new run without a sleep.
  if (now - last_write_end_ < pause_for_others) {
    if (now - run_of_writes_start_ < longest_run_of_writes) return;
    clock_.sleep_for(pause_for_others);
  }
  run_of_writes_start_ = now;
}

void RecordStore::before_write() {
  // Two stations that each kept a read lock while asking to write would wait for one another.
  release_locks();
  ++cursor_epoch_;
  ++data_epoch_;
}

bool RecordStore::release_locks() {
  if (transaction_ == Transaction::reading) end_transaction();
  return transaction_ == Transaction::none;
}

void RecordStore::in_one_transaction(const std::function<void()>& work) {
  write_all_or_none(
      [&] {
        work();
        return true;
      },
      WriteLock::writers);
}

bool RecordStore::write_all_or_none(const std::function<bool()>& work, WriteLock lock) {
  before_write();
  let_others_write();
  database_.execute(lock == WriteLock::everybody ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE");
  transaction_ = Transaction::writing;
  bool kept = false;
  try {
    kept = work();
    if (kept) database_.execute("COMMIT");
  } catch (...) {
    // `work` may have read its own writes, and versions cached under that epoch must not outlive
    // the rollback.
    ++data_epoch_;
    end_transaction();
    throw;
  }
  if (!kept) ++data_epoch_;
  end_transaction();
  last_write_end_ = clock_.ticks();
  return kept;
}

void RecordStore::begin_reading() {
  if (transaction_ == Transaction::none) before_read();
}

std::uint64_t RecordStore::file_version(std::string_view file, bool counted) {
  begin_reading();
  if (!counted) return data_epoch_;
  if (counted_epoch_ != data_epoch_) read_counts();
  const auto found = counts_.find(file);
  return found == counts_.end() ? 0 : found->second.version;
}

void RecordStore::read_counts() {
  if (!counts_query_) counts_query_.emplace(prepare("SELECT file, writes FROM file_writes"));
  std::map<std::string, std::int64_t, std::less<>> writes;
  while (counts_query_->next_row())
    writes[std::string(counts_query_->blob())] = counts_query_->integer(1);
  counts_query_->reset();
  // A file counted before and not now had its writes undone.
  for (const auto& [file, count] : counts_) writes.try_emplace(file, 0);
  for (const auto& [file, now] : writes) {
    Counted& count = counts_[file];
    // A count that goes from 5 to 7, or back to 0, gives the file the present epoch as its
    // version. Entries are never removed, so no earlier version returns.
    if (count.writes != now) count = {now, data_epoch_};
  }
  counted_epoch_ = data_epoch_;
}

void RecordStore::end_transaction() {
  database_.roll_back();
  transaction_ = Transaction::none;
  ++cursor_epoch_;
}

}  // namespace havrel
