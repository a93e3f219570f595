/*
 * Converts what a person wrote in UTF-8 into the code page bytes that records and settings keep,
 * and words the complaint when that cannot be done. `stored_bytes` does the bare conversion,
 * `printable` adds the ban on control codes, and `stored_text` and `stored_value` add trimming,
 * width and, for fields other than text, the form's alignment. Widths are compared after
 * conversion, when each character is one byte.
 */
#include "suite/launcher/stored_value.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"
#include "runtime/field_checks.h"
#include "runtime/text.h"
#include "suite/launcher/character_names.h"
#include "suite/launcher/input_error.h"

namespace havrel {
namespace {

constexpr char no_break_space = '\xFF';

// Where `char` is signed, bytes from 0x80 up are negative; the test against zero keeps them from
// counting as control characters.
constexpr bool is_control(char c) { return (c >= '\0' && c < ' ') || c == '\x7F'; }

std::string in_quotes(std::string_view value, std::size_t place = 0) {
  return '"' + excerpt(value, place) + '"';
}

std::string no_longer_than(std::size_t width, std::string value) {
  if (value.size() > width) {
    throw BadValue(in_quotes(value) + " is too long: there is room for " + std::to_string(width));
  }
  return value;
}

// Control characters are looked for before conversion as well as after it, because a picture such
// as "←" becomes the same byte as a real control code and the two need different messages. Bytes
// of a longer UTF-8 sequence are all 0x80 or more, so the first test cannot mistake them.
std::string printable(std::string_view utf8) {
  if (std::ranges::any_of(utf8, is_control)) {
    throw BadValue("the value holds a line break or another control character");
  }
  std::string text = stored_bytes(utf8);
  // The code page keeps "←" and "•" as Escape and Bell, which a printer would obey.
  if (const auto picture = std::ranges::find_if(text, is_control); picture != text.end()) {
    throw BadValue(in_quotes(text, picture - text.begin()) + " has " +
                   described_character(glyph_of(*picture)) +
                   ", which code page 437 has only as a control code");
  }
  // It looks like a blank, but a code that held one could never be typed.
  std::ranges::replace(text, no_break_space, ' ');
  return text;
}

// Keeps the last digit whatever it is: "007" gives "7" and "000" gives "0". Needs at least one
// digit, since `size() - 1` would wrap round.
std::string without_leading_zeros(std::string_view digits) {
  return std::string(digits.substr(std::min(digits.find_first_not_of('0'), digits.size() - 1)));
}

std::string whole_number(std::string_view value) {
  if (!is_all_digits(value)) {
    throw BadValue(in_quotes(value) + " is not a whole number");
  }
  return without_leading_zeros(value);
}

/// Catches above all a date whose day and month have changed places.
void check_date_part(const Field& field, std::string_view digits) {
  // Month 17 is refused, but 4 and 3 in each other's place pass, and so does day 31 in a short
  // month.
  for (const auto& [part, highest] : {std::pair{"month", 12}, {"day", 31}}) {
    if (field.name.ends_with(part) && numeric_value(digits) > highest) {
      throw BadValue("there is no " + std::string(part) + ' ' + std::string(digits));
    }
  }
}

// "1250.5" splits into "1250" and "5", which is filled up to "1250.50"; "1250" has no cents and
// gets "00". Cents are only lengthened here, so "1.234" keeps three digits and is refused, as are
// a sign or a comma.
std::string amount(std::string_view value) {
  constexpr std::size_t decimals = 2;
  const std::string_view whole = value.substr(0, value.find('.'));
  std::string cents(value.substr(std::min(whole.size() + 1, value.size())));
  cents.resize(std::max(cents.size(), decimals), '0');
  if (!is_all_digits(whole) || !is_all_digits(cents) || cents.size() > decimals) {
    throw BadValue(in_quotes(value) + " is not an amount such as 1250.50");
  }
  return without_leading_zeros(whole) + '.' + cents;
}

/// A number without the zeros in front of it, and an amount with its two decimals.
std::string written_out(const Field& field, std::string_view value) {
  switch (field.kind) {
    case FieldKind::padded_number:
      check_date_part(field, whole_number(value));
      return whole_number(value);
    case FieldKind::number:
      return whole_number(value);
    case FieldKind::money:
      return amount(value);
    default:
      return std::string(value);
  }
}

/// As a form keys a value of the field's kind, so that it is found by what an operator types.
std::string aligned(const Field& field, std::string_view value) {
  const FormField keyed{.record_field = field};
  return rtm_align_value(keyed, keyed.entry_type, written_out(field, value));
}

}  // namespace

// Starts 20 characters before `place`, but no later than 40 from the end. Of 100 characters, place
// 50 shows 30 to 69 and place 95 shows 60 to 99. The inner `std::min` calls keep the unsigned
// subtractions from going below zero.
std::string excerpt(std::string_view text, std::size_t place) {
  constexpr std::size_t longest = 40;
  const std::size_t from =
      std::min(place - std::min(place, longest / 2), text.size() - std::min(text.size(), longest));
  const std::string_view shown = text.substr(from, longest);
  return (from == 0 ? "" : "...") + glyphs_as_utf8(shown) +
         (from + shown.size() == text.size() ? "" : "...");
}

std::string stored_bytes(std::string_view utf8) {
  if (const std::optional<Unconvertible> fault = first_unconvertible(utf8)) {
    const std::string shown = in_quotes(to_code_page(utf8), fault->place);
    if (!fault->character) throw BadValue(shown + " is not UTF-8 (shown as ?)");
    throw BadValue(shown + " has " + described_character(*fault->character) +
                   " (shown as ?), which code page 437 lacks");
  }
  // Dereferenced without a test, relying on the check above having found nothing unconvertible.
  return *to_code_page_exactly(utf8);
}

// Blanks at the end are dropped before the width is checked; those in front stay and count.
std::string stored_text(std::string_view utf8, std::size_t width) {
  return no_longer_than(width, std::string(trim_trailing_blanks(printable(utf8))));
}

// A blank value returns before the checks for numbers, which would refuse it. The width applies to
// the aligned value, so zeros that `written_out` drops do not count.
std::string stored_value(const Field& field, std::string_view utf8) {
  if (field.kind == FieldKind::text) return stored_text(utf8, field.width);
  const std::string value(trim_blanks(printable(utf8)));
  return value.empty() ? value : no_longer_than(field.width, aligned(field, value));
}

}  // namespace havrel
