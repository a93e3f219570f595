/*
 * Trims, cuts, pads and reads the suite's short texts. The trimming and cutting functions return
 * views into the caller's text, valid only as long as that text is, while the padding ones build
 * new strings.
 */
#include "runtime/text.h"

#include <algorithm>

namespace havrel {

bool is_all_digits(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, is_digit);
}

std::string upper_case(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = upper_case(c);
  return result;
}

std::string_view trim_trailing_blanks(std::string_view text) {
  // For blanks only, the search gives npos, and npos + 1 wraps to 0, so the result is empty.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

std::string_view trim_blanks(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
  return trim_trailing_blanks(text);
}

std::string_view take_until(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  // Without a separator the piece is the whole text, and the cap keeps the extra 1 from reaching
  // past its end.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

std::string blanks(std::size_t count) { return std::string(count, ' '); }

std::string fitted(std::string_view text, std::size_t width) {
  std::string result(text);
  result.resize(width, ' ');
  return result;
}

std::string right_aligned(std::string_view text, std::size_t width, char fill) {
  // The cap on the size keeps the unsigned difference from wrapping when the text is longer than
  // the width.
  return std::string(width - std::min(width, text.size()), fill).append(text);
}

double numeric_value(std::string_view text) {
  text = trim_blanks(text);
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);

  // "-12.5x" gives digits 125 and scale 10, hence -12.5. Dividing once at the end rounds less than
  // adding tenths and hundredths.
  double digits = 0;
  double scale = 1;
  bool after_point = false;
  for (const char c : text) {
    if (is_digit(c)) {
      digits = digits * 10 + (c - '0');
      if (after_point) scale *= 10;
    } else if (c == '.' && !after_point) {
      after_point = true;
    } else {
      break;
    }
  }
  return (negative ? -digits : digits) / scale;
}

}  // namespace havrel
