#include "tasks/task_form.h"

#include "masterfiles/task_record.h"
#include "platform/cell_grid.h"

namespace havrel {
namespace {

enum class Need { optional, required };

/// A field that is keyed the way the record stores it.
FormField form_field(const Field& field, EntryType type, Position at, Need need,
                     std::string_view min_value = "", std::string_view max_value = "") {
  return {.record_field = field,
          .entry_type = type,
          .row = at.row,
          .column = at.column,
          .required = need == Need::required,
          .min_value = std::string(min_value),
          .max_value = std::string(max_value)};
}

std::vector<std::string> screen_lines() {
  return {
      " ",
      "    Client       ____                                              __-__-__",
      "    Job          ____                                                 __:__",
      " ",
      "    Task         ___",
      " ",
      "    Est. hours   ____",
      "    Est. $       ______",
      "    Department   ___",
      "    Employee     ___",
      "    Due date     __-__-__",
      "    In date      __-__-__",
      "    Completed    __-__-__",
      "    Status       ___",
      "  ┌───────────────────────────────────────────────────────────────────────────┐",
      "  │                                                                           │",
      "  ░                                                                           ░",
      "  │                                                                           │",
      "  └───────────────────────────────────────────────────────────────────────────┘",
      " ",
      " ",
      " ",
  };
}

std::vector<FormField> form_fields() {
  using namespace task_record;
  using enum EntryType;
  using enum Need;
  return {
      form_field(client_code, text, {4, 18}, required),
      form_field(job_number, number, {5, 18}, required, "0001", "9999"),
      form_field(task_code, number, {7, 18}, required, "001", "999"),
      form_field(estimated_hours, number, {9, 18}, optional, "0000", "9999"),
      form_field(estimated_amount, number, {10, 18}, optional, "000000", "999999"),
      form_field(department_code, text, {11, 18}, required),
      form_field(employee_code, text, {12, 18}, required),
      form_field(due_month, month, {13, 18}, required, "01", "12"),
      form_field(due_day, day, {13, 21}, required, "01", "31"),
      form_field(due_year, year, {13, 24}, required, "00", "99"),
      form_field(in_month, month, {14, 18}, optional, "01", "12"),
      form_field(in_day, day, {14, 21}, optional, "01", "31"),
      form_field(in_year, year, {14, 24}, optional, "00", "99"),
      form_field(completed_month, month, {15, 18}, optional, "01", "12"),
      form_field(completed_day, day, {15, 21}, optional, "01", "31"),
      form_field(completed_year, year, {15, 24}, optional, "00", "99"),
      form_field(status_code, text, {16, 18}, required),
      form_field(changed_month, today_month, {4, 68}, required, "01", "12"),
      form_field(changed_day, today_day, {4, 71}, required, "01", "31"),
      form_field(changed_year, today_year, {4, 74}, required, "00", "99"),
      form_field(changed_hour, current_hour, {5, 71}, required, "00", "23"),
      form_field(changed_minute, current_minute, {5, 74}, required, "00", "59"),
  };
}

}  // namespace

FormDefinition task_form() { return {"Tasks", {screen_lines()}, form_fields()}; }

}  // namespace havrel
