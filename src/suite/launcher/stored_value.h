#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/record.h"

/// From what a person wrote, in UTF-8, to the bytes that are kept. Faults are thrown as BadValue.
namespace havrel {

/// Any characters of the code page, control characters included.
std::string stored_bytes(std::string_view utf8);

/// At most `width` characters of the code page, and no control character or picture of one.
std::string stored_text(std::string_view utf8, std::size_t width);

/// The value aligned as the forms align one of the field's kind. A blank value stays blank.
std::string stored_value(const Field& field, std::string_view utf8);

}  // namespace havrel
