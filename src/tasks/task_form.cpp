#include "tasks/task_form.h"

#include "masterfiles/task_record.h"

namespace havrel {
namespace {

using namespace task_record;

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

std::vector<FormField> form_fields() {
  using enum EntryType;
  return {
      {.record_field = client_code, .required = true},
      {.record_field = job_number, .required = true, .min_value = "0001", .max_value = "9999"},
      {.record_field = task_code, .required = true, .min_value = "001", .max_value = "999"},
      {.record_field = estimated_hours, .min_value = "0000", .max_value = "9999"},
      {.record_field = estimated_amount, .min_value = "000000", .max_value = "999999"},
      {.record_field = department_code, .required = true},
      {.record_field = employee_code, .required = true},
      {.record_field = due_month,
       .entry_type = month,
       .required = true,
       .min_value = "01",
       .max_value = "12"},
      {.record_field = due_day,
       .entry_type = day,
       .required = true,
       .min_value = "01",
       .max_value = "31"},
      {.record_field = due_year,
       .entry_type = year,
       .required = true,
       .min_value = "00",
       .max_value = "99"},
      {.record_field = in_month, .entry_type = month, .min_value = "01", .max_value = "12"},
      {.record_field = in_day, .entry_type = day, .min_value = "01", .max_value = "31"},
      {.record_field = in_year, .entry_type = year, .min_value = "00", .max_value = "99"},
      {.record_field = completed_month, .entry_type = month, .min_value = "01", .max_value = "12"},
      {.record_field = completed_day, .entry_type = day, .min_value = "01", .max_value = "31"},
      {.record_field = completed_year, .entry_type = year, .min_value = "00", .max_value = "99"},
      {.record_field = status_code, .required = true},
      {.record_field = changed_month,
       .entry_type = today_month,
       .required = true,
       .min_value = "01",
       .max_value = "12"},
      {.record_field = changed_day,
       .entry_type = today_day,
       .required = true,
       .min_value = "01",
       .max_value = "31"},
      {.record_field = changed_year,
       .entry_type = today_year,
       .required = true,
       .min_value = "00",
       .max_value = "99"},
      {.record_field = changed_hour,
       .entry_type = current_hour,
       .required = true,
       .min_value = "00",
       .max_value = "23"},
      {.record_field = changed_minute,
       .entry_type = current_minute,
       .required = true,
       .min_value = "00",
       .max_value = "59"},
  };
}

}  // namespace

FormDefinition task_form() { return {"Tasks", picture(), form_fields()}; }

}  // namespace havrel
