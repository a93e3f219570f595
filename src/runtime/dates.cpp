/*
 * Cuts clock times down to stored dates of two-digit parts, and joins such parts for display in
 * the order asked for.
 */
#include "runtime/dates.h"

#include <algorithm>

#include "runtime/text.h"

namespace havrel {

// The remainder drops the century and the filling restores a leading zero: 2007 leaves 7 and gives
// "07".
std::string two_digits(int number) { return right_aligned(std::to_string(number % 100), 2, '0'); }

Date date_of(const LocalTime& time) {
  return {two_digits(time.month), two_digits(time.day), two_digits(time.year)};
}

std::string display_date(const Date& date, DateOrder order, char separator) {
  return display_date(date.month, date.day, date.year, order, separator);
}

std::string display_date(std::string_view month, std::string_view day, std::string_view year,
                         DateOrder order, char separator) {
  const bool day_first = order == DateOrder::day_first;
  const std::string_view first = day_first ? day : month;
  const std::string_view second = day_first ? month : day;
  // Written in place: a list writes three dates for every task.
  std::string text(first.size() + second.size() + year.size() + 2, separator);
  // The text starts out full of separators, so stepping over one character after each of the first
  // two parts leaves them standing.
  char* const after_first = std::ranges::copy(first, text.data()).out;
  std::ranges::copy(year, std::ranges::copy(second, after_first + 1).out + 1);
  return text;
}

}  // namespace havrel
