#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/dates.h"
#include "runtime/record.h"

namespace havrel {

/// How a field gets its value.
enum class EntryType {
  text = 1,
  number = 2,
  month = 3,
  day = 4,
  year = 5,
  display_only = 6,
  today_month = 7,
  today_day = 8,
  today_year = 9,
  current_hour = 10,
  current_minute = 11,
};

constexpr bool is_enterable(EntryType type) { return type <= EntryType::year; }
constexpr bool is_date_part(EntryType type) {
  return type >= EntryType::month && type <= EntryType::year;
}

/// The default of a date part that starts as today's.
inline constexpr std::string_view today_marker = "??";
/// The default of a field that has none and is never keyed: the program supplies its value.
inline constexpr std::string_view no_default_marker = "\xFE\xFD\xFC";

/// How a value of a record field's kind is keyed, and how it stands in its field. The forms and
/// the loading of data files both stand values so.
struct Keying {
  EntryType entry_type = EntryType::text;
  bool upper_case = false;
  bool zero_fill = false;
  bool right_align = false;
};

constexpr Keying keying_of(FieldKind kind) {
  switch (kind) {
    case FieldKind::code:
      return {.upper_case = true};
    case FieldKind::padded_code:
      return {.upper_case = true, .zero_fill = true, .right_align = true};
    case FieldKind::padded_number:
      return {.entry_type = EntryType::number, .zero_fill = true, .right_align = true};
    case FieldKind::number:
    case FieldKind::money:
      return {.entry_type = EntryType::number, .right_align = true};
    default:
      return {};
  }
}

/// A field of a form: where it is, how it is keyed, and what it accepts. Unless the form says
/// otherwise, it is keyed as the kind of its record field says. Its place is that of its rule in
/// the form's picture, which the loader gives it.
struct FormField {
  /// Where the value lives in the record; its width is the field's length.
  Field record_field{};
  int page = 0;
  EntryType entry_type = keying_of(record_field.kind).entry_type;
  /// A field on row 0 is never shown.
  int row = 0;
  int column = 0;
  bool required = false;
  /// A number's digits after the point; if negative, as many as were typed. A text with decimals
  /// is hidden.
  int decimals = 0;
  bool upper_case = keying_of(record_field.kind).upper_case;
  bool zero_fill = keying_of(record_field.kind).zero_fill;
  bool right_align = keying_of(record_field.kind).right_align;
  std::string default_value{};
  std::string min_value{};
  /// Empty for no limit.
  std::string max_value{};
  /// The permitted values run together, each of the field's length; empty to permit any.
  std::string allowed_values{};

  int length() const { return static_cast<int>(record_field.width); }
  bool hidden() const { return entry_type == EntryType::text && decimals != 0; }
};

/// A part of a date or a time, keyed as `type` within its calendar's or clock's limits: a month
/// 01 to 12, a day 01 to 31, a year 00 to 99, an hour 00 to 23, a minute 00 to 59.
FormField date_part(const Field& record_field, EntryType type, bool required = false);

/// The row on which the first line of a form's picture stands, below the suite header.
inline constexpr int first_picture_row = 3;

/// A line of a form's picture, in UTF-8, and the record fields of the form fields that stand on it:
/// one for each rule of underscores, from the left. A rule is as long as its field.
struct PictureLine {
  PictureLine(const char* line = "") : text(line) {}
  PictureLine(std::string line, std::vector<Field> fields_on_it)
      : text(std::move(line)), fields(std::move(fields_on_it)) {}

  std::string text;
  std::vector<Field> fields;
};

/// A rule of underscores on a line of a picture. Columns count characters from 1.
struct Rule {
  int column = 0;
  int width = 0;

  friend bool operator==(const Rule&, const Rule&) = default;
};

/// The rules on a line of a picture, from the left.
std::vector<Rule> rules_of(std::string_view line);

/// A program's screen form.
struct FormDefinition {
  std::string title;
  /// The picture of each page, from row 3 on.
  std::vector<std::vector<PictureLine>> pages;
  /// In the order of entry. The parts of a date follow one another as month, day, year.
  std::vector<FormField> fields;
};

/// A form in use, bound to the record that it edits in place. Fields are numbered from 1. A program
/// may change a field's entry type, required flag and default as it goes, and give it back.
class Form {
 public:
  /// Loads the definition: each field named in the picture takes the place of its rule, today's
  /// date goes into the defaults that ask for it, and with day-first dates each day changes places
  /// with its month, on the screen and in the order of entry.
  Form(FormDefinition definition, DateOrder date_order, const Date& today);

  void bind(Record& record) { record_ = &record; }
  Record& record() const { return *record_; }

  const std::string& title() const { return title_; }
  int last_page() const { return static_cast<int>(pages_.size()) - 1; }
  const std::vector<std::string>& lines_of_page(int page) const { return pages_[page]; }

  int field_count() const { return static_cast<int>(fields_.size()); }
  FormField& operator[](int field) { return fields_[field - 1]; }
  const FormField& operator[](int field) const { return fields_[field - 1]; }

  std::string_view value(int field) const { return record()[(*this)[field].record_field]; }
  void set_value(int field, std::string_view text) {
    record().set((*this)[field].record_field, text);
  }

  /// The field numbers in the order in which the fields are entered.
  const std::vector<int>& entry_order() const { return entry_order_; }

  /// For a field that the definition makes a date part, whatever its entry type is now: the number
  /// of that date's month field.
  std::optional<int> month_field_of(int field) const;

  /// A field as the loaded definition has it, whatever a program has changed since.
  const FormField& defined(int field) const { return defined_fields_[field - 1]; }
  /// Gives every field back its definition: entry type, required flag and default.
  void restore_defined_fields() { fields_ = defined_fields_; }

 private:
  void place_fields(const std::vector<std::vector<PictureLine>>& pictures);
  void rtm_reorder_date_fields();

  std::string title_;
  std::vector<std::vector<std::string>> pages_;
  std::vector<FormField> fields_;
  std::vector<FormField> defined_fields_;
  std::vector<int> entry_order_;
  Record* record_ = nullptr;
};

}  // namespace havrel
