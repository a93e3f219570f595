#pragma once

#include <concepts>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace havrel {

/// The picture of a line, with fields for values:
///
///   \   \       a text field as wide as both backslashes and the blanks between them; the text is
///               left-aligned, and cut or filled with blanks
///   ##,###.##   a number field: right-aligned, rounded to the decimals drawn, with commas between
///               thousands if one is drawn; a number that does not fit widens the field
///
/// Every other character prints as it is. A value is never read as a mask.
class PrintMask {
 public:
  explicit PrintMask(std::string_view picture);

  /// The line with one value, a text or a number, in each field from left to right.
  template <typename... Values>
  std::string operator()(const Values&... values) const {
    return fill({value_of(values)...});
  }

  /// The length of the picture.
  std::size_t width() const { return picture_.size(); }

 private:
  using Value = std::variant<std::string_view, double>;

  struct Slot {
    std::size_t offset = 0;
    std::size_t width = 0;
    bool is_number = false;
    bool grouped = false;
    int decimals = 0;
  };

  static Value value_of(std::string_view text) { return text; }
  static Value value_of(double number) { return number; }
  static Value value_of(std::integral auto number) { return static_cast<double>(number); }

  static Slot number_slot_at(std::string_view picture, std::size_t offset);
  std::string fill(std::initializer_list<Value> values) const;

  std::string picture_;
  std::vector<Slot> slots_;
};

}  // namespace havrel
