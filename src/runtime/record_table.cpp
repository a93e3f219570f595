/*
 * Answers look-ups by key in one data file with prepared SQL, three queries for each key path, and
 * writes its records. Every look-up calls `before_read` first, so that the rows come from a
 * current read transaction. The three ordered look-ups meet in `scan`, which shares one remembered
 * cursor and takes the next row from it when the question follows on from the last answer. Writes
 * go through the store, which raises the cursor epoch, so no scan goes on across a write.
 */
#include "runtime/record_table.h"

#include <utility>

#include "platform/program_error.h"
#include "runtime/data_schema.h"

namespace havrel {
namespace {

// Here ?1 is the primary key, which finds the row, and ?2 the whole record as it was read. If
// another station has changed a byte since, no row matches.
std::string unchanged_row(const FileDefinition& file) {
  return " WHERE " + key_column(file, 0) + " = ?1 AND record = ?2";
}

/// The records of a file along one of its key paths, up to where its keys are chosen.
std::string select_along(const FileDefinition& file, const FileShape& shape,
                         const std::string& key) {
  std::string select = "SELECT record FROM " + std::string(file.name);
  // INDEXED BY makes SQLite refuse to prepare the query if it cannot use that index, rather than
  // quietly choose another plan.
  if (key == "key_0" && !shape.key_order_index.empty()) {
    select.append(" INDEXED BY ").append(shape.key_order_index);
  }
  return select.append(" WHERE ").append(key);
}

/// The records along a key path, from the key in ?1 on.
std::string forward_query(const FileDefinition& file, const FileShape& shape, int key_number) {
  const std::string key = key_column(file, key_number);
  return select_along(file, shape, key) + " >= ?1 ORDER BY " + key;
}

/// The least key above `key`.
std::string successor(std::string key) {
  // In byte order nothing lies between "AB" and "AB\0", so ">= successor" means "> key", and one
  // forward query serves both `from` and `after`.
  key += '\0';
  return key;
}

}  // namespace

RecordTable::RecordTable(RecordStore& store, const FileDefinition& file)
    : store_(store),
      file_(file),
      shape_(check_file_shape(store, file)),
      paths_(file.key_paths.size()),
      insert_(store.prepare("INSERT INTO " + std::string(file.name) + "(record) VALUES (?1)")),
      replace_(store.prepare("UPDATE " + std::string(file.name) + " SET record = ?3" +
                             unchanged_row(file))),
      erase_(store.prepare("DELETE FROM " + std::string(file.name) + unchanged_row(file))) {}

std::uint64_t RecordTable::data_version() {
  // Unlike `before_read`, this leaves a transaction under way alone even past its deadline, so the
  // version fits the rows already read in it.
  store_.begin_reading();
  if (version_epoch_ != store_.data_epoch()) {
    version_ = store_.file_version(file_.name, shape_.counts_writes);
    version_epoch_ = store_.data_epoch();
  }
  return version_;
}

RecordTable::Found RecordTable::with_key(int key_number, std::string_view key) {
  store_.before_read();
  // The equal query is a statement of its own, so a look-up here does not move the scan's cursor.
  Statement& query = path(key_number).equal;
  const Found found = row_of(query.start({key}));
  // The record stays the statement's until the next call.
  if (!found) query.reset();
  return found;
}

RecordTable::Found RecordTable::first_from(int key_number, std::string_view key) {
  return scan(key_number, Direction::from, key);
}

RecordTable::Found RecordTable::first_after(int key_number, std::string_view key) {
  return scan(key_number, Direction::after, key);
}

RecordTable::Found RecordTable::last_before(int key_number, std::string_view key) {
  return scan(key_number, Direction::before, key);
}

Statement::Change RecordTable::insert(std::string_view record) {
  return store_.write(insert_, {record});
}

Statement::Change RecordTable::replace(std::string_view as_read, std::string_view record) {
  // The row is sought by the key in the old bytes, so the new record may carry another primary
  // key.
  return store_.write(replace_, {file_.key_paths[0].key_of(as_read), as_read, record});
}

Statement::Change RecordTable::erase(std::string_view as_read) {
  return store_.write(erase_, {file_.key_paths[0].key_of(as_read), as_read});
}

RecordTable::Path& RecordTable::path(int key_number) {
  // Queries are prepared when a key path is first used. The vector keeps its size from the
  // constructor on, so `cursor_` can point into it.
  std::optional<Path>& queries = paths_[key_number];
  if (!queries) {
    const std::string key = key_column(file_, key_number);
    const std::string select = select_along(file_, shape_, key);
    queries.emplace(Path{store_.prepare(select + " = ?1"),
                         store_.prepare(forward_query(file_, shape_, key_number)),
                         store_.prepare(select + " < ?1 ORDER BY " + key + " DESC")});
  }
  return *queries;
}

RecordTable::Found RecordTable::scan(int key_number, Direction direction, std::string_view key) {
  // This must come before the epochs are compared, since it may end the transaction that the
  // cursor belongs to.
  store_.before_read();
  const bool forward = direction != Direction::before;
  Statement& query = forward ? path(key_number).forward : path(key_number).backward;
  // The cursor is given up before anything can fail, so after an exception or the end of the file
  // the next scan starts afresh. For example, `first_from` "A" gives "A1"; `first_after` "A1" on
  // the same path then only steps the statement, while `first_after` "A2" starts it again.
  const bool goes_on = std::exchange(cursor_, nullptr) == &query &&
                       cursor_epoch_ == store_.cursor_epoch() && direction != Direction::from &&
                       direction == cursor_direction_ && key == cursor_key_;
  if (!goes_on) {
    query.start({direction == Direction::after ? successor(std::string(key)) : key});
  }

  const Found record = row_of(query);
  if (!record) return record;
  file_.key_paths[key_number].put_key_of(*record, cursor_key_);
  // A damaged index could otherwise lead a scan round in a circle.
  const bool in_order = direction == Direction::from    ? cursor_key_ >= key
                        : direction == Direction::after ? cursor_key_ > key
                                                        : cursor_key_ < key;
  if (!in_order) throw ProgramError(ErrorNumber::file_damaged, "keys out of order");
  cursor_ = &query;
  // A scan begun with `from` goes on as `after`, since its next row is the first one above the key
  // just found.
  cursor_direction_ = forward ? Direction::after : Direction::before;
  cursor_epoch_ = store_.cursor_epoch();
  return record;
}

RecordTable::Found RecordTable::row_of(Statement& query) const {
  if (!query.next_row()) return std::nullopt;
  const Row row = row_at(query);
  if (row.damage != nullptr) throw ProgramError(ErrorNumber::file_damaged, row.damage);
  return row.record;
}

RecordTable::Row RecordTable::row_at(const Statement& query) const {
  // Only a program that turned the table's checks off can have stored such a record.
  if (!query.holds_blob()) return {.damage = "a record that is not a BLOB"};
  const std::string_view record = query.blob();
  if (record.size() != file_.record_length) return {.damage = "a record of the wrong length"};
  return {.record = record};
}

}  // namespace havrel
