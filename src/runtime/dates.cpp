#include "runtime/dates.h"

#include "runtime/text.h"

namespace havrel {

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
  std::string text(day_first ? day : month);
  text += separator;
  text += day_first ? month : day;
  text += separator;
  text += year;
  return text;
}

}  // namespace havrel
