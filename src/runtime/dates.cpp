#include "runtime/dates.h"

#include "runtime/text.h"

namespace havrel {

std::string two_digits(int number) { return right_aligned(std::to_string(number % 100), 2, '0'); }

Date date_of(const LocalTime& time) {
  return {two_digits(time.month), two_digits(time.day), two_digits(time.year)};
}

std::string display_date(const Date& date, DateOrder order, char separator) {
  std::string text = date.first_part(order);
  text += separator;
  text += date.second_part(order);
  text += separator;
  text += date.year;
  return text;
}

}  // namespace havrel
