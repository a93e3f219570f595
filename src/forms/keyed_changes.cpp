/*
 * Merges the operator's edits into a newer stored record, field by field.
 */
#include "forms/keyed_changes.h"

namespace havrel {

void KeyedChanges::begin() {
  shown_ = form_.record().text();
  changed_.assign(form_.field_count(), false);
}

void KeyedChanges::keep_over(std::string_view edited, std::string_view stored) {
  Record& record = form_.record();
  // The record is overwritten here, so `edited` must not be a view into it.
  record.assign(stored);
  for (int field = 1; field <= form_.field_count(); ++field) {
    const Field& place = form_[field].record_field;
    // Compared with what was shown, not with `stored`: a field that only the other station altered
    // takes the stored value.
    if (place.in(edited) != place.in(shown_)) changed_[field - 1] = true;
    if (changed_[field - 1]) record.set(place, place.in(edited));
  }
  shown_ = record.text();
}

}  // namespace havrel
