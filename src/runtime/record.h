#pragma once

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "runtime/dates.h"

namespace havrel {

/// How a value stands in its field.
enum class FieldKind {
  text,           ///< Left-aligned, as typed.
  code,           ///< Left-aligned, in capitals.
  padded_code,    ///< A code that is zero-filled when it is all digits: "AB  ", "0012".
  padded_number,  ///< Digits, zero-filled.
  number,         ///< Digits, right-aligned.
  money,          ///< Right-aligned, with a point and two decimals.
  reserved,       ///< Another module's; kept as it is.
};

/// A fixed-width stretch of a record.
struct Field {
  std::string_view name{};
  std::size_t offset = 0;
  std::size_t width = 0;
  FieldKind kind = FieldKind::text;
  int repeat = 0;  ///< Which one of a repeated field this is, from 1; 0 if it is not repeated.

  /// The field's part of `text`; what lies beyond the end of a short text reads as empty.
  constexpr std::string_view in(std::string_view text) const {
    return text.substr(std::min(offset, text.size()), width);
  }

  /// Number `k` (from 1) of a field that comes again every `stride` bytes.
  constexpr Field repeated(int k, std::size_t stride) const {
    return {name, offset + stride * static_cast<std::size_t>(k - 1), width, kind, k};
  }

  friend constexpr bool operator==(const Field&, const Field&) = default;
};

/// The field of `width` bytes at `position`, for the texts of fixed positions that the suite
/// hands from program to program, which count from 1.
constexpr Field at(std::size_t position, std::size_t width = 1) {
  return {.offset = position - 1, .width = width};
}

constexpr Field reserved_field(std::size_t offset, std::size_t width) {
  return {"", offset, width, FieldKind::reserved};
}

/// The three fields of one date.
struct DateFields {
  Field month;
  Field day;
  Field year;

  Date in(std::string_view text) const {
    return {std::string(month.in(text)), std::string(day.in(text)), std::string(year.in(text))};
  }

  /// What `in(text).ymd_text()` gives, without the Date.
  std::string ymd_in(std::string_view text) const {
    std::string ymd(year.in(text));
    ymd += month.in(text);
    ymd += day.in(text);
    return ymd;
  }
};

/// Whether the fields, in their order, fill a record of `length` bytes without gap or overlap.
constexpr bool fill_exactly(std::span<const Field> fields, std::size_t length) {
  std::size_t end = 0;
  for (const Field& field : fields) {
    if (field.offset != end) return false;
    end += field.width;
  }
  return end == length;
}

/// The bytes of one record. Its length never changes, and a view of a field stays in place and
/// shows whatever the record holds next: copy it to keep a value across a read.
class Record {
 public:
  explicit Record(std::size_t length) : bytes_(length, ' ') {}

  std::string_view operator[](const Field& field) const { return field.in(bytes_); }
  Date operator[](const DateFields& date) const { return date.in(bytes_); }

  /// Stores `value` left-aligned: cut, or filled with blanks, to the field's width.
  void set(const Field& field, std::string_view value);

  /// The whole record.
  const std::string& text() const { return bytes_; }
  void assign(std::string_view text) { set({.width = bytes_.size()}, text); }
  void blank() { assign(""); }

  friend bool operator==(const Record&, const Record&) = default;

 private:
  std::string bytes_;
};

}  // namespace havrel
