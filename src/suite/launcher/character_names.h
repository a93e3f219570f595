#pragma once

#include <string>

namespace havrel {

/// The character as Unicode names it, such as "U+2019 RIGHT SINGLE QUOTATION MARK"; only its code
/// point if it has no name, as a private or unassigned one.
std::string described_character(char32_t character);

}  // namespace havrel
