#include "runtime/record_table.h"

#include <utility>

#include "platform/program_error.h"
#include "runtime/data_schema.h"

namespace havrel {
namespace {

/// Room for the jobs of a million tasks.
constexpr std::size_t most_remembered_bytes = std::size_t{48} << 20;

/// A look-up by primary key that is not remembered reads this many records from that key on, since
/// a list that meets its keys in no order soon wants the next ones too, and a seek costs about as
/// much as stepping through all of them.
constexpr int read_ahead_records = 32;

std::string unchanged_row(const FileDefinition& file) {
  return " WHERE " + key_column(file, 0) + " = ?1 AND record = ?2";
}

/// The records of a file along one of its key paths, up to where its keys are chosen.
std::string select_along(const FileDefinition& file, const FileShape& shape,
                         const std::string& key) {
  std::string select = "SELECT record FROM " + std::string(file.name);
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
      erase_(store.prepare("DELETE FROM " + std::string(file.name) + unchanged_row(file))),
      remembered_(most_remembered_bytes) {}

RecordTable::Found RecordTable::with_key(int key_number, std::string_view key) {
  if (const std::uint64_t version = data_version(); version != data_version_) {
    remembered_.clear();
    data_version_ = version;
  }
  if (const std::optional<Found> known = remembered_.find(key_number, key)) return *known;
  if (key_number == 0 && !remembered_.is_full()) {
    read_ahead_from(key);
    if (const std::optional<Found> known = remembered_.find(key_number, key)) return *known;
  }
  // Along another path, or when what was read ahead was not kept.
  Statement& query = path(key_number).equal;
  const Found read = row_of(query.start({key}));
  const Found found = remembered_.remember(key_number, key, read);
  // A record that was not kept stays the statement's until the next call.
  if (!read || found->data() != read->data()) query.reset();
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
  return store_.write(replace_, {file_.key_paths[0].key_of(as_read), as_read, record});
}

Statement::Change RecordTable::erase(std::string_view as_read) {
  return store_.write(erase_, {file_.key_paths[0].key_of(as_read), as_read});
}

RecordTable::Path& RecordTable::path(int key_number) {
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

void RecordTable::read_ahead_from(std::string_view key) {
  if (!read_ahead_) read_ahead_.emplace(store_.prepare(forward_query(file_, shape_, 0)));
  read_ahead_->start({key});
  for (int count = 0; count < read_ahead_records; ++count) {
    if (!read_ahead_->next_row()) {
      if (count == 0) remembered_.remember(0, key, std::nullopt);
      break;
    }
    const auto [record, damage] = row_at(*read_ahead_);
    // A damaged record is left for a look-up of its own key to find.
    if (damage != nullptr) break;
    file_.key_paths[0].put_key_of(record, read_ahead_key_);
    // The first record is the one sought, or else that one is not on file.
    if (count == 0 && read_ahead_key_ > key) remembered_.remember(0, key, std::nullopt);
    remembered_.remember(0, read_ahead_key_, record);
  }
  read_ahead_->reset();
}

RecordTable::Found RecordTable::scan(int key_number, Direction direction, std::string_view key) {
  store_.before_read();
  const bool forward = direction != Direction::before;
  Statement& query = forward ? path(key_number).forward : path(key_number).backward;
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
