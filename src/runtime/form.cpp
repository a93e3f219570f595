#include "runtime/form.h"

#include <utility>

namespace havrel {

Form::Form(FormDefinition definition, DateOrder date_order, const Date& today)
    : definition_(std::move(definition)) {
  for (FormField& field : definition_.fields) {
    entry_order_.push_back(static_cast<int>(entry_order_.size()) + 1);
    if (field.default_value != today_marker) continue;
    if (field.entry_type == EntryType::month) field.default_value = today.month;
    if (field.entry_type == EntryType::day) field.default_value = today.day;
    if (field.entry_type == EntryType::year) field.default_value = today.year;
  }
  if (date_order == DateOrder::day_first) rtm_reorder_date_fields();
  defined_fields_ = definition_.fields;
}

std::optional<int> Form::month_field_of(int field) const {
  const EntryType type = defined(field).entry_type;
  if (!is_date_part(type)) return std::nullopt;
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
    if (keyed) std::swap(entry_order_[field - 1], entry_order_[field]);
  }
}

}  // namespace havrel
