/*
 * Stores a value in its field without touching the bytes around it, and refuses a field that
 * reaches beyond the record.
 */
#include "runtime/record.h"

#include <stdexcept>

namespace havrel {

void Record::set(const Field& field, std::string_view value) {
  if (field.offset + field.width > bytes_.size()) {
    throw std::logic_error("the field " + std::string(field.name) + " is not of this record");
  }
  value = value.substr(0, field.width);
  char* const start = bytes_.data() + field.offset;
  // Moved, not copied, because `value` may be a view of this same record.
  std::char_traits<char>::move(start, value.data(), value.size());
  std::fill(start + value.size(), start + field.width, ' ');
}

}  // namespace havrel
