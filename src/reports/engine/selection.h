#pragma once

#include <string>
#include <string_view>

#include "reports/engine/selection_layouts.h"
#include "runtime/text.h"

namespace havrel {

/// A range of codes, both ends included, compared as text.
struct Range {
  std::string from;
  std::string thru;

  bool holds(std::string_view code) const { return code >= from && code <= thru; }
  bool is_all() const { return thru.find(all_marker) != std::string::npos; }
};

/// The range in a selection. A blank thru takes the value of a from that is not blank.
inline Range range_in(std::string_view selection, const RangeFields& fields) {
  const std::string from(fields.from.in(selection));
  const std::string thru(fields.thru.in(selection));
  return {from, is_blank(thru) && !is_blank(from) ? from : thru};
}

/// Like `range_in`, but two blank ends stand for everything.
inline Range range_or_all_in(std::string_view selection, const RangeFields& fields) {
  Range range = range_in(selection, fields);
  if (is_blank(range.from) && is_blank(range.thru)) range.thru = all_marker;
  return range;
}

}  // namespace havrel
