#pragma once

#include <string_view>

/// Lines that a report to the report file may write where the printer would get its strings. The
/// display program shows each as a page break.
namespace havrel {

/// Above every page but the first.
inline constexpr std::string_view page_top_mark = "$$TOF";
/// Below the last line.
inline constexpr std::string_view report_end_mark = "$$END";

}  // namespace havrel
