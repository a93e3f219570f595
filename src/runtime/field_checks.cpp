/*
 * Checks what was typed into a form field and turns it into the text that is stored, filled to the
 * field's width. A value first passes the check of its shape, is then aligned, and can afterwards
 * be held against the field's allowed values and bounds. Date parts take a separate path, because
 * each is judged with other fields of the form. Refused input gives an empty optional or false.
 */
#include "runtime/field_checks.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "runtime/text.h"

namespace havrel {
namespace {

/// Negative decimals let the digits typed after the point count, as long as they leave room for
/// one before it and the point; more than that are held to the usual number.
std::optional<std::string> number_with_decimals(std::string_view text, int decimals,
                                                std::size_t width) {
  // Without a point this is the length of the text, so everything counts as the whole part and the
  // fraction is empty.
  const std::size_t point = std::min(text.find('.'), text.size());
  const std::string whole(text.substr(0, point));
  std::string fraction(text.substr(std::min(point + 1, text.size())));
  auto most = static_cast<std::size_t>(std::abs(decimals));
  // With -2 decimals and a width of 8, up to six digits may follow the point; a seventh brings the
  // limit back to two, and the number is refused.
  if (decimals < 0 && fraction.size() + 1 < width) most = std::max(most, fraction.size());

  // A second point ends up in the fraction and fails here, as a sign does.
  if (!is_all_digits(whole + fraction) || fraction.size() > most) return std::nullopt;
  // "5." has an empty fraction and passes the test above, so a field without decimals has to
  // refuse the point itself.
  if (decimals == 0 && point < text.size()) return std::nullopt;
  // With two decimals "2.5" becomes "2.50" and "3" becomes "3.00". Negative decimals add no zeros.
  if (decimals > 0) fraction.resize(most, '0');
  return fraction.empty() ? whole : whole + '.' + fraction;
}

/// A part that is not known yet is taken as whatever allows the most.
bool is_real_date(std::optional<int> month, std::optional<int> day, std::optional<int> year) {
  constexpr std::array longest_months{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const int month_number = month.value_or(1);
  if (month_number < 1 || month_number > 12) return false;
  // A missing year counts as 0, a leap year, so 29 February passes until the year is known.
  const bool short_february = month_number == 2 && year.value_or(0) % 4 != 0;
  const int last_day = short_february ? 28 : longest_months[month_number - 1];
  return day.value_or(1) >= 1 && day.value_or(1) <= last_day;
}

// The allowed values stand in one string, each taking the field's width, and the last may lack its
// trailing blanks. At width 2, "A B C" allows "A ", "B " and "C ". An empty list allows
// everything. The width must not be zero, or the loop would not advance.
bool is_allowed(const FormField& field, std::string_view value) {
  const std::size_t width = field.record_field.width;
  for (std::size_t at = 0; at < field.allowed_values.size(); at += width) {
    if (fitted(field.allowed_values.substr(at), width) == value) return true;
  }
  return field.allowed_values.empty();
}

}  // namespace

std::optional<std::string> rtm_check_field_value(const FormField& field, EntryType effective_type,
                                                 std::string_view edit_text) {
  const std::size_t width = field.record_field.width;
  const bool is_text = effective_type == EntryType::text;
  const std::optional<std::string> value =
      is_text ? std::string(trim_trailing_blanks(edit_text))
              : number_with_decimals(trim_blanks(edit_text), field.decimals, width);
  // The length is tested after the decimals are filled up: at width 5 with two decimals, "123"
  // becomes "123.00" and is refused.
  if (!value || value->size() > width) return std::nullopt;
  return fitted(rtm_align_value(field, effective_type, *value), width);
}

std::string rtm_align_value(const FormField& field, EntryType effective_type,
                            std::string_view value) {
  const std::size_t width = field.record_field.width;
  const bool is_text = effective_type == EntryType::text;
  // Zero fill comes before right alignment, so a field with both flags gets zeros.
  if (field.zero_fill && (!is_text || is_all_digits(value)))
    return right_aligned(value, width, '0');
  if (field.right_align && !is_text) return right_aligned(value, width);
  return field.upper_case ? upper_case(value) : std::string(value);
}

std::optional<std::string> rtm_check_date_field(const Form& form, int field,
                                                std::string_view edit_text) {
  const std::size_t width = form[field].record_field.width;
  const std::string_view digits = trim_blanks(edit_text);
  if (digits.empty()) return blanks(width);
  if (!is_all_digits(digits) || digits.size() > width) return std::nullopt;

  const auto turn_of = [&](int some) { return std::ranges::find(form.entry_order(), some); };
  const auto known_part = [&](int part) -> std::optional<int> {
    // A part whose turn comes later is unknown even if the form still holds a value for it, so an
    // old year cannot make a new day fail.
    if (turn_of(part) > turn_of(field)) return std::nullopt;
    // The part in hand is taken from the typed digits, since the form may still hold its former
    // value.
    const std::string_view text = part == field ? digits : form.value(part);
    if (is_blank(text)) return std::nullopt;
    return static_cast<int>(numeric_value(text));
  };
  // The field must belong to a date, whose month, day and year are consecutive fields of the form.
  // Entered in that order, 02 and 30 fail at the day, while 02 and 29 pass and a year of 23 is
  // then refused.
  const int month = form.month_field_of(field).value();
  if (!is_real_date(known_part(month), known_part(month + 1), known_part(month + 2))) {
    return std::nullopt;
  }
  return right_aligned(digits, width, '0');
}

bool is_permitted_value(const FormField& field, EntryType effective_type, std::string_view value) {
  const std::size_t width = field.record_field.width;
  const std::string stored = fitted(value, width);
  if (!is_allowed(field, stored)) return false;

  const bool unlimited = field.max_value.empty() || field.max_value == all_marker;
  if (effective_type == EntryType::text) {
    // Blanks would be above a byte below the blank, which only another module can have stored.
    const bool above_minimum = field.min_value.empty() || stored >= fitted(field.min_value, width);
    return above_minimum && (unlimited || stored <= fitted(field.max_value, width));
  }
  // A year that is searched for is keyed as a number, and year 00 can be on file.
  if (unlimited || field.entry_type == EntryType::year) return true;
  // As texts, "10" would come before "9".
  const double number = numeric_value(value);
  return number >= numeric_value(field.min_value) && number <= numeric_value(field.max_value);
}

}  // namespace havrel
