#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Fixed-width texts of the code page. They compare byte by byte, as std::string does.
namespace havrel {

/// Above every code: "no upper limit" in a form, "everything" in a report's range.
inline constexpr std::string_view all_marker = "\xFF";

/// True for an empty text and for one of blanks only.
constexpr bool is_blank(std::string_view text) {
  return text.find_first_not_of(' ') == std::string_view::npos;
}

constexpr bool is_digit(char c) { return c >= '0' && c <= '9'; }

/// True for one or more digits and nothing else.
bool is_all_digits(std::string_view text);

constexpr char upper_case(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string upper_case(std::string_view text);

std::string_view trim_trailing_blanks(std::string_view text);
std::string_view trim_blanks(std::string_view text);

/// Takes what stands before the next `separator` off `text`, and the separator too.
std::string_view take_until(std::string_view& text, char separator);

std::string blanks(std::size_t count);

/// The text cut, or filled with blanks on the right, to `width`.
std::string fitted(std::string_view text, std::size_t width);

/// The text filled on the left to `width`; a longer text stays whole.
std::string right_aligned(std::string_view text, std::size_t width, char fill = ' ');

/// The decimal number that the text starts with, after any blanks; 0 if there is none.
double numeric_value(std::string_view text);

}  // namespace havrel
