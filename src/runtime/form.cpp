/*
 * Turns a form definition into fields that have a place on the screen and an order of entry. The
 * constructor has place_fields() match the rules in the pictures with the fields, then fills in
 * today's date, and for day-first dates swaps months with days. The swap exchanges columns, so it
 * must follow the placing. The copy for restore_defined_fields() comes last, so that it holds all
 * of this.
 */
#include "runtime/form.h"

#include <algorithm>
#include <utility>

#include "platform/code_page.h"

namespace havrel {

std::vector<Rule> rules_of(std::string_view line) {
  // Converted before searching, because in UTF-8 an accented letter takes more than one byte and
  // would push the columns after it to the right.
  const std::string characters = to_code_page(line);
  std::vector<Rule> rules;
  for (std::size_t at = 0; at < characters.size();) {
    const std::size_t start = characters.find('_', at);
    if (start == std::string::npos) break;
    const std::size_t end = std::min(characters.find_first_not_of('_', start), characters.size());
    // In "Name: ____" the rule starts at index 6 and runs to the end of the line, where min()
    // turns npos into the size 10: column 7, width 4.
    rules.push_back({static_cast<int>(start) + 1, static_cast<int>(end - start)});
    at = end;
  }
  return rules;
}

FormField date_part(const Field& record_field, EntryType type, bool required) {
  const auto [min, max] = [type]() -> std::pair<const char*, const char*> {
    switch (type) {
      case EntryType::month:
      case EntryType::today_month:
        return {"01", "12"};
      case EntryType::day:
      case EntryType::today_day:
        return {"01", "31"};
      case EntryType::current_hour:
        return {"00", "23"};
      case EntryType::current_minute:
        return {"00", "59"};
      // Takes in both year types, and any type that is not part of a date or time.
      default:
        return {"00", "99"};
    }
  }();
  return {.record_field = record_field,
          .entry_type = type,
          .required = required,
          .min_value = min,
          .max_value = max};
}

Form::Form(FormDefinition definition, DateOrder date_order, const Date& today)
    : title_(std::move(definition.title)), fields_(std::move(definition.fields)) {
  place_fields(definition.pages);
  for (FormField& field : fields_) {
    // Stands before the marker test, so that fields without today's date get their number in the
    // order too.
    entry_order_.push_back(static_cast<int>(entry_order_.size()) + 1);
    if (field.default_value != today_marker) continue;
    if (field.entry_type == EntryType::month) field.default_value = today.month;
    if (field.entry_type == EntryType::day) field.default_value = today.day;
    if (field.entry_type == EntryType::year) field.default_value = today.year;
  }
  if (date_order == DateOrder::day_first) rtm_reorder_date_fields();
  defined_fields_ = fields_;
}

void Form::place_fields(const std::vector<std::vector<PictureLine>>& pictures) {
  for (int page = 0; page < static_cast<int>(pictures.size()); ++page) {
    std::vector<std::string>& lines = pages_.emplace_back();
    for (const PictureLine& line : pictures[page]) {
      // The lines stored so far are those above this one: the third line of a page gets row 3 + 2
      // = 5.
      const int row = first_picture_row + static_cast<int>(lines.size());
      const std::vector<Rule> rules = rules_of(line.text);
      for (std::size_t k = 0; k < std::min(rules.size(), line.fields.size()); ++k) {
        const auto field = std::ranges::find(fields_, line.fields[k], &FormField::record_field);
        // The skipped field still uses up its rule, so the fields to its right keep theirs.
        if (field == fields_.end()) continue;
        field->page = page;
        field->row = row;
        field->column = rules[k].column;
      }
      lines.push_back(line.text);
    }
  }
}

std::optional<int> Form::month_field_of(int field) const {
  const EntryType type = defined(field).entry_type;
  if (!is_date_part(type)) return std::nullopt;
  // Relies on month, day and year following one another both as types and as fields: a year (5) in
  // field 6 gives 6 - (5 - 3) = 4.
  return field - (static_cast<int>(type) - static_cast<int>(EntryType::month));
}

void Form::rtm_reorder_date_fields() {
  for (int field = 1; field < field_count(); ++field) {
    FormField& month = (*this)[field];
    FormField& day = (*this)[field + 1];
    const bool keyed = month.entry_type == EntryType::month && day.entry_type == EntryType::day;
    const bool stamped =
        month.entry_type == EntryType::today_month && day.entry_type == EntryType::today_day;
    if (keyed || stamped) std::swap(month.column, day.column);
    // The order counts from 0 and fields from 1, so a month in field 4 swaps entries 3 and 4. The
    // field numbers themselves stay, which month_field_of() depends on. Stamped parts are not
    // keyed, so a change of column is enough for them.
    if (keyed) std::swap(entry_order_[field - 1], entry_order_[field]);
  }
}

}  // namespace havrel
