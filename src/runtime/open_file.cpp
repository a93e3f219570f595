/*
 * Carries out file requests while keeping two records apart: the current one, which a rewrite or
 * delete works on, and the anchor, from which stepping goes on. `perform` picks the work by
 * function code, and its reads all end in `arrive`, which puts a found record in the buffer and
 * makes it both current and anchor. A successful rewrite or delete goes through `set_current`,
 * which leaves the anchor in place, so that a loop can read, change and step on. Both work on
 * `current_`, so a read or an add has to come first.
 */
#include "runtime/open_file.h"

#include <stdexcept>

#include "platform/program_error.h"
#include "runtime/text.h"

namespace havrel {
namespace {

const KeyPath& path_of(const FileRequest& request) {
  return request.file.key_paths[request.key_number];
}

std::string key_in_buffer(const FileRequest& request) {
  return path_of(request).key_of(request.record_buffer.text());
}

// Blank fields at the end are left out, not sought as blanks: a shorter key sorts before the
// longer keys that begin with it, so the read lands on the first of them. With all fields blank
// the key is empty, as for `file_op_read_first`.
std::string key_without_blank_end(const FileRequest& request) {
  std::span<const Field> fields = path_of(request).fields;
  while (!fields.empty() && is_blank(request.record_buffer[fields.back()])) {
    fields = fields.first(fields.size() - 1);
  }
  return KeyPath{fields}.key_of(request.record_buffer.text());
}

// The prefix takes the leading fields up to the first value with a blank at either end; from that
// field on the buffer is blanked. With "0012" and then "AB  " in two search fields, the prefix is
// "0012" and the "AB  " goes.
void start_search(FileRequest& request) {
  const KeyPath& path = path_of(request);
  request.key_prefix.clear();
  std::size_t used = 0;
  for (; used < path.search_fields; ++used) {
    const std::string_view value = request.record_buffer[path.fields[used]];
    if (value.starts_with(' ') || value.ends_with(' ')) break;
    request.key_prefix += value;
  }
  for (const Field& field : path.fields.subspan(used)) request.record_buffer.set(field, "");
}

FileStatus status_of(Statement::Change change) {
  if (change == Statement::Change::made) return file_status_ok;
  return change == Statement::Change::duplicate_key ? file_status_duplicate : file_status_changed;
}

}  // namespace

FileStatus OpenFile::perform(FileRequest& request) {
  switch (request.function_code) {
    case file_op_add:
      return add(request.record_buffer);
    case file_op_rewrite:
      return rewrite(request.record_buffer);
    case file_op_delete:
      return remove();
    case file_op_read_key:
      path_of(request).put_key_of(request.record_buffer.text(), key_);
      return read_key(request, request.key_number, key_);
    case file_op_read_next:
      return read_next(request);
    case file_op_read_previous:
      return read_previous(request);
    case file_op_read_from_key:
      return arrive(request, table_.first_from(request.key_number, key_without_blank_end(request)),
                    Place::after_last);
    case file_op_read_first:
      return arrive(request, table_.first_from(request.key_number, ""), Place::after_last);
    case file_op_mark_position:
      // The mark is taken along path 0, whatever path the request names, which is why
      // `file_op_return_to_mark` seeks along path 0 too.
      request.key_value = request.file.key_paths[0].key_of(current_);
      request.marked_record = current_;
      return current_.empty() ? file_status_not_found : file_status_ok;
    case file_op_return_to_mark:
      return read_key(request, 0, request.key_value);
    case file_op_start_search:
      start_search(request);
      return file_status_ok;
    case file_op_fetch_key:
      request.key_value = key_in_buffer(request);
      return file_status_ok;
    default:
      throw std::logic_error("not a request on an open file");
  }
}

FileStatus OpenFile::read_key(FileRequest& request, int key_number, std::string_view key) {
  // When there is no such record the position stays where it was.
  const FileStatus status = arrive(request, table_.with_key(key_number, key), place_);
  // `arrive` reports a miss as the end of the file, which would mislead after a search for one
  // key. The miss has also emptied the current record, though the anchor is kept for stepping.
  return status == file_status_ok ? status : file_status_not_found;
}

// Once past the last record nothing is looked up, so each further call reports the end again,
// while `read_previous` turns back to the last record.
FileStatus OpenFile::read_next(FileRequest& request) {
  RecordTable::Found record;
  if (place_ == Place::before_first) {
    record = table_.first_from(request.key_number, "");
  } else if (place_ == Place::at_anchor) {
    // The key comes from the anchor along the path of this request, so the path may change between
    // two steps.
    path_of(request).put_key_of(anchor(), key_);
    record = table_.first_after(request.key_number, key_);
  }
  return arrive(request, record, Place::after_last);
}

FileStatus OpenFile::read_previous(FileRequest& request) {
  RecordTable::Found record;
  if (place_ == Place::after_last) {
    // One byte longer than a record, this sorts above a key even if that is made of 0xFF bytes
    // throughout.
    const std::string above_all(request.file.record_length + 1, '\xFF');
    record = table_.last_before(request.key_number, above_all);
  } else if (place_ == Place::at_anchor) {
    path_of(request).put_key_of(anchor(), key_);
    record = table_.last_before(request.key_number, key_);
  }
  return arrive(request, record, Place::before_first);
}

FileStatus OpenFile::arrive(FileRequest& request, RecordTable::Found record, Place otherwise) {
  if (!record) {
    place_ = otherwise;
    set_current("");
    return file_status_end_reached;
  }
  place_ = Place::at_anchor;
  current_ = *record;
  // `set_current` will not do here: it would keep the former record as the anchor.
  anchor_is_current_ = true;
  request.record_buffer.assign(*record);
  return file_status_ok;
}

FileStatus OpenFile::written(Statement::Change change) {
  // Nobody changed the record, and yet the write did nothing: something in the database turns it
  // down, as it would every time the write was tried again.
  if (change == Statement::Change::no_such_row) {
    const RecordTable::Found stored = table_.with_key(0, file_.key_paths[0].key_of(current_));
    // If the record is gone or differs from what was read, the caller gets `file_status_changed`
    // instead.
    if (stored && *stored == current_) {
      throw ProgramError(ErrorNumber::file_damaged,
                         "a write that the database turned into nothing");
    }
  }
  return status_of(change);
}

void OpenFile::set_current(std::string_view record) {
  // Only the first change after a read or an add saves the anchor, and it must do so before
  // `current_` is overwritten. If key 5 is rewritten as 9 and then as 2, the anchor stays at 5,
  // and `read_next` looks for what follows 5.
  if (anchor_is_current_) anchor_ = current_;
  anchor_is_current_ = false;
  current_ = record;
}

FileStatus OpenFile::add(const Record& record) {
  const FileStatus status = status_of(table_.insert(record.text()));
  // A refused add leaves the position and the current record as they were.
  if (status == file_status_ok) {
    place_ = Place::at_anchor;
    current_ = record.text();
    anchor_is_current_ = true;
  }
  return status;
}

FileStatus OpenFile::rewrite(const Record& record) {
  const FileStatus status = written(table_.replace(current_, record.text()));
  if (status == file_status_ok) set_current(record.text());
  return status;
}

FileStatus OpenFile::remove() {
  const Statement::Change change = table_.erase(current_);
  // A delete can meet a key that is already there only through a trigger that writes elsewhere.
  if (change == Statement::Change::duplicate_key) {
    throw ProgramError(ErrorNumber::file_damaged, "a delete that wrote a duplicate key");
  }
  const FileStatus status = written(change);
  if (status == file_status_ok) set_current("");
  return status;
}

}  // namespace havrel
