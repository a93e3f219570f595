/*
 * Turns look-ups by key into requests on the file's one record buffer: the key goes in, the
 * gateway answers, and the record is read from the same place. That sharing fixes the order: key
 * first, then the read, then the fields.
 */
#include "masterfiles/data_file.h"

#include <algorithm>
#include <functional>
#include <string>

namespace havrel {

FileStatus DataFile::access(FileOp function_code) {
  if (absent_) return file_status_ok;
  request_.function_code = function_code;
  const FileStatus status = gateway_.call_file_manager(request_);
  if (function_code == file_op_read_key && status != file_status_ok && !not_found_text().empty()) {
    record().set(definition().name_field, not_found_text());
  }
  return status;
}

bool DataFile::look_up(std::string_view key) {
  put_key(key);
  return read(file_op_read_key);
}

std::string_view DataFile::name_of(std::string_view key) {
  look_up(key);
  return record()[definition().name_field];
}

bool DataFile::read_from(std::string_view key) {
  put_key(key);
  return read(file_op_read_from_key);
}

void DataFile::put_key(std::string_view key) {
  // The key may be a view of the record that is about to be blanked.
  const std::string& text = record().text();
  // std::less orders pointers into unrelated memory too, where a plain < promises nothing.
  const std::less<const char*> before;
  std::string kept;
  if (!before(key.data(), text.data()) && before(key.data(), text.data() + text.size())) {
    kept = key;
    key = kept;
  }
  record().blank();
  for (const Field& field : definition().key_paths[request_.key_number].fields) {
    record().set(field, key);
    // The min lets a short key run out early: six characters against widths of 4, 4 and 3 leave 4,
    // 2 and none.
    key.remove_prefix(std::min(field.width, key.size()));
  }
}

}  // namespace havrel
