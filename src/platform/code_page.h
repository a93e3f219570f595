#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// Records, screens and printouts are bytes of code page 437; the world outside is UTF-8.
namespace havrel {

/// The character that a byte shows as. Bytes 1 to 31 have pictures too; 0 is a blank.
char32_t glyph_of(char byte);

/// The byte for a character or its picture, if the code page has one.
std::optional<char> byte_of(char32_t character);

/// The text as a screen shows it, so without control characters.
std::string glyphs_as_utf8(std::string_view text);

/// Appends the text as a file holds it: bytes below 128 stay as they are.
void append_as_utf8(std::string& out, std::string_view text);

/// Appends the text as a file holds it, with a control character as its picture, so that it
/// neither acts nor splits a line.
void append_glyphs_as_utf8(std::string& out, std::string_view text);

/// Appends the text as a printer takes it, with a control character as a blank.
void append_printable(std::string& out, std::string_view text);

/// Nothing, if `utf8` is malformed or holds a character outside the code page.
std::optional<std::string> to_code_page_exactly(std::string_view utf8);

/// The first character of a text that the code page lacks.
struct Unconvertible {
  /// How many characters come before it.
  std::size_t place;
  /// Empty where the bytes are not UTF-8.
  std::optional<char32_t> character;
};

/// Nothing, if all of `utf8` can be converted.
std::optional<Unconvertible> first_unconvertible(std::string_view utf8);

/// For showing: what cannot be converted becomes "?", one for each character.
std::string to_code_page(std::string_view utf8);

}  // namespace havrel
