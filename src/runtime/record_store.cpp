#include "runtime/record_store.h"

#include "runtime/data_schema.h"

namespace havrel {
namespace {

/// Well inside the 50 ms for which a reader may hold up another station's save.
constexpr std::chrono::milliseconds longest_read{25};

}  // namespace

RecordStore::RecordStore(const std::string& data_path)
    : database_(database_path(data_path)),
      begin_(database_.prepare("BEGIN")),
      data_version_query_(database_.prepare("PRAGMA data_version")) {}

void RecordStore::before_read() {
  if (transaction_ == Transaction::writing) return;
  if (transaction_ == Transaction::reading && std::chrono::steady_clock::now() < read_deadline_) {
    return;
  }
  end_transaction();
  transaction_ = Transaction::reading;
  read_deadline_ = {};
  begin_.start().next_row();
  // This takes the read lock, and tells whether another station has written since the last one.
  data_version_query_.start().next_row();
  if (const auto version = data_version_query_.integer(); version != data_version_) {
    data_version_ = version;
    ++data_epoch_;
  }
  data_version_query_.reset();
  read_deadline_ = std::chrono::steady_clock::now() + longest_read;
}

void RecordStore::before_write() {
  // Two stations that each kept a read lock while asking to write would wait for one another.
  release_locks();
  ++cursor_epoch_;
  ++data_epoch_;
}

void RecordStore::release_locks() {
  if (transaction_ == Transaction::reading) end_transaction();
}

void RecordStore::in_one_transaction(const std::function<void()>& work) {
  before_write();
  database_.execute("BEGIN IMMEDIATE");
  transaction_ = Transaction::writing;
  try {
    work();
    database_.execute("COMMIT");
  } catch (...) {
    ++data_epoch_;
    end_transaction();
    throw;
  }
  end_transaction();
}

void RecordStore::end_transaction() {
  database_.roll_back();
  transaction_ = Transaction::none;
  ++cursor_epoch_;
}

}  // namespace havrel
