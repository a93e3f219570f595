/*
 * Opens, closes and demands fields by changing the form's working fields, while the form's
 * definition keeps what they were at first. A change starts from that definition with
 * protect_fields; after that, each field left goes through after_field_entry, which checks its
 * code first and then settles the fields that depend on it. What one field closes stays closed
 * until it is demanded again or the definition is restored.
 */
#include "tasks/task_field_rules.h"

#include "runtime/text.h"
#include "tasks/task_form.h"

namespace havrel {

void TaskFieldRules::protect_fields() {
  form_.restore_defined_fields();
  form_[task_field::client].entry_type = EntryType::display_only;
  form_[task_field::job].entry_type = EntryType::display_only;
  if (!options_.estimating_installed()) return;
  // An estimate still blank stays open, so that it can be keyed by hand.
  for (const int field : {task_field::estimated_hours, task_field::estimated_amount}) {
    if (!is_blank(form_.value(field))) form_[field].entry_type = EntryType::display_only;
  }
}

HookAnswer TaskFieldRules::after_field_entry(int field) {
  // A client or job that has left its file must not keep the task from being changed.
  if (!lookups_.show_lookup(field) && is_enterable(form_[field].entry_type)) return hook_reject;

  // This has to follow show_lookup, because the default employee comes from the department record
  // which that call has just read.
  if (field == task_field::department) default_employee_from_department();
  // Fields are numbered from 1, so 0 stands for a field outside any date and matches none of the
  // months below.
  const int date = form_.month_field_of(field).value_or(0);
  if (date == task_field::completed_month) update_status_rule();
  if (date == task_field::in_month || date == task_field::completed_month) {
    apply_date_part_rule(field, date);
  }
  return hook_accept;
}

void TaskFieldRules::default_employee_from_department() {
  if (!is_blank(form_.value(task_field::employee))) return;
  form_.set_value(task_field::employee, lookups_.default_employee());
  display_.show_field(task_field::employee);
  lookups_.show_lookup(task_field::employee);
}

// An optional date is whole or wholly blank, and the part that is keyed first decides which.
void TaskFieldRules::apply_date_part_rule(int field, int month) {
  const int day = month + 1;
  const int year = month + 2;
  const bool day_first = options_.date_order == DateOrder::day_first;
  // For the In date, fields 11 to 13, day-first entry decides on leaving 12 and settles 11 and 13;
  // otherwise 11 decides and settles 12 and 13.
  if (field != (day_first ? day : month)) return;

  for (const int part : {day_first ? month : day, year}) {
    if (is_blank(form_.value(field))) {
      close_and_blank(part);
    } else {
      demand(part);
    }
  }
}

void TaskFieldRules::update_status_rule() {
  if (is_blank(form_.value(task_field::completed_year))) {
    demand(task_field::status);
  } else {
    close_and_blank(task_field::status);
  }
}

void TaskFieldRules::demand(int field) {
  // The field may have been closed by an earlier answer, so its defined entry type comes back
  // along with the demand.
  form_[field].entry_type = form_.defined(field).entry_type;
  form_[field].required = true;
}

void TaskFieldRules::close_and_blank(int field) {
  form_[field].entry_type = EntryType::display_only;
  form_[field].required = false;
  form_.set_value(field, "");
  display_.show_field(field);
}

}  // namespace havrel
