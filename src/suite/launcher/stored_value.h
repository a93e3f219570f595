#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "runtime/record.h"

/// From what a person wrote, in UTF-8, to the bytes that are kept. Faults are thrown as BadValue.
namespace havrel {

/// The text of the code page in UTF-8, cut to about 40 characters where it is longer: a
/// spreadsheet's cell may hold pages. What is cut is marked "...", and the character at `place`
/// is always shown.
std::string excerpt(std::string_view text, std::size_t place = 0);

/// Any characters of the code page, control characters included.
std::string stored_bytes(std::string_view utf8);

/// At most `width` characters of the code page, and no control character or picture of one.
std::string stored_text(std::string_view utf8, std::size_t width);

/// The value aligned as the forms align one of the field's kind. A blank value stays blank.
std::string stored_value(const Field& field, std::string_view utf8);

}  // namespace havrel
