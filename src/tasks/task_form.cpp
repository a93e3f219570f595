/*
 * Describes the task form as data: a picture of the screen, and a list of the fields with their
 * limits. Both name fields by their place in the task record, and that ties a blank on the screen
 * to its rule. The order of the field list also sets the field numbers that the other task classes
 * use, so the list and the task_field constants must change together.
 */
#include "tasks/task_form.h"

#include "masterfiles/task_record.h"

namespace havrel {
namespace {

using namespace task_record;

// A single page. The fields after a line belong to its blanks from left to right: on the Client
// line the first blank is client_code, and the next three are the month, day and year of the
// change. The box near the foot leaves three rows free for the small task window, so a line added
// above it would move the box away from the rows drawn there.
std::vector<std::vector<PictureLine>> picture() {
  return {{
      " ",
      {"    Client       ____                                              __-__-__",
       {client_code, changed_month, changed_day, changed_year}},
      {"    Job          ____                                                 __:__",
       {job_number, changed_hour, changed_minute}},
      " ",
      {"    Task         ___", {task_code}},
      " ",
      {"    Est. hours   ____", {estimated_hours}},
      {"    Est. $       ______", {estimated_amount}},
      {"    Department   ___", {department_code}},
      {"    Employee     ___", {employee_code}},
      {"    Due date     __-__-__", {due_month, due_day, due_year}},
      {"    In date      __-__-__", {in_month, in_day, in_year}},
      {"    Completed    __-__-__", {completed_month, completed_day, completed_year}},
      {"    Status       ___", {status_code}},
      "  ┌───────────────────────────────────────────────────────────────────────────┐",
      "  │                                                                           │",
      "  ░                                                                           ░",
      "  │                                                                           │",
      "  └───────────────────────────────────────────────────────────────────────────┘",
      " ",
      " ",
      " ",
  }};
}

// A field's place in this list is its number, counted from 1: client_code is 1, in_month 11,
// status_code 17. A field put in ahead of others would shift every number after it. The parts of a
// date must stay in the order month, day, year, since the field rules reach the day as month + 1
// and the year as month + 2.
std::vector<FormField> form_fields() {
  using enum EntryType;
  // Limits are written at full width with leading zeros, so job 0000 and task 000 are out of range
  // while an estimate of zero is allowed. The status is required here, and the field rules lift
  // that once a completed year is filled in.
  return {
      {.record_field = client_code, .required = true},
      {.record_field = job_number, .required = true, .min_value = "0001", .max_value = "9999"},
      {.record_field = task_code, .required = true, .min_value = "001", .max_value = "999"},
      {.record_field = estimated_hours, .min_value = "0000", .max_value = "9999"},
      {.record_field = estimated_amount, .min_value = "000000", .max_value = "999999"},
      {.record_field = department_code, .required = true},
      {.record_field = employee_code, .required = true},
      date_part(due_month, month, true),
      date_part(due_day, day, true),
      date_part(due_year, year, true),
      date_part(in_month, month),
      date_part(in_day, day),
      date_part(in_year, year),
      date_part(completed_month, month),
      date_part(completed_day, day),
      date_part(completed_year, year),
      {.record_field = status_code, .required = true},
      date_part(changed_month, today_month, true),
      date_part(changed_day, today_day, true),
      date_part(changed_year, today_year, true),
      date_part(changed_hour, current_hour, true),
      date_part(changed_minute, current_minute, true),
  };
}

}  // namespace

FormDefinition task_form() { return {"Tasks", picture(), form_fields()}; }

}  // namespace havrel
