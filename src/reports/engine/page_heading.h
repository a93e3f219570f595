#pragma once

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "runtime/print_mask.h"

namespace havrel {

/// The two lines that open every page of a list.
struct PageHeading {
  /// Takes the run date, the run time and the page number.
  PrintMask heading_line_1;
  std::string heading_line_2;
};

PageHeading build_page_headings(std::string_view title, int left_column,
                                std::string_view heading_code, std::string_view company_name,
                                int width);

/// "17MAR26 ", whatever the suite's date order.
std::string run_date_text(const LocalTime& time);

/// "14:05"
std::string run_clock_text(const LocalTime& time);

}  // namespace havrel
