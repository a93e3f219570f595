#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"

namespace havrel {

/// The order in which the suite shows and takes dates. They are always stored month first.
enum class DateOrder { day_first = 0, month_first = 1 };

/// A date as it is stored: three texts of two characters, any of which may be blank.
struct Date {
  std::string month;
  std::string day;
  std::string year;

  /// Year, month, day: the form in which dates are compared, so year 00 comes before year 99.
  std::string ymd_text() const { return year + month + day; }

  const std::string& first_part(DateOrder order) const {
    return order == DateOrder::day_first ? day : month;
  }
  const std::string& second_part(DateOrder order) const {
    return order == DateOrder::day_first ? month : day;
  }
};

/// The last two digits of a number.
std::string two_digits(int number);

Date date_of(const LocalTime& time);

/// The three parts in the suite's order, as they are, with `separator` between them.
std::string display_date(const Date& date, DateOrder order, char separator = '-');
std::string display_date(std::string_view month, std::string_view day, std::string_view year,
                         DateOrder order, char separator = '-');

}  // namespace havrel
