/*
 * Lays out the 64-byte task record and the orders in which it can be read. The fields follow one
 * another without a gap, and the key paths reuse them in other sequences, so one stored record
 * serves reading by job, employee, department or due date. A TaskKey value is an index into
 * key_paths and becomes the key number of a request, so the enum and the array must change
 * together.
 */
#pragma once

#include <array>

#include "runtime/file_definition.h"

/// A task: one billing category of one job of one client.
namespace havrel::task_record {

inline constexpr Field client_code{"client_code", 0, 4, FieldKind::padded_code};
inline constexpr Field job_number{"job_number", 4, 4, FieldKind::padded_number};
inline constexpr Field task_code{"task_code", 8, 3, FieldKind::padded_number};
inline constexpr Field due_month{"due_month", 11, 2, FieldKind::padded_number};
inline constexpr Field due_day{"due_day", 13, 2, FieldKind::padded_number};
inline constexpr Field due_year{"due_year", 15, 2, FieldKind::padded_number};
inline constexpr Field department_code{"department_code", 17, 3, FieldKind::code};
inline constexpr Field employee_code{"employee_code", 20, 3, FieldKind::padded_code};
inline constexpr Field in_month{"in_month", 23, 2, FieldKind::padded_number};
inline constexpr Field in_day{"in_day", 25, 2, FieldKind::padded_number};
inline constexpr Field in_year{"in_year", 27, 2, FieldKind::padded_number};
inline constexpr Field completed_month{"completed_month", 29, 2, FieldKind::padded_number};
inline constexpr Field completed_day{"completed_day", 31, 2, FieldKind::padded_number};
inline constexpr Field completed_year{"completed_year", 33, 2, FieldKind::padded_number};
inline constexpr Field status_code{"status_code", 35, 3, FieldKind::code};
// The time of change takes the ten bytes 38 to 47, down to the minute, so two changes within one
// minute look alike.
inline constexpr Field changed_month{"changed_month", 38, 2, FieldKind::padded_number};
inline constexpr Field changed_day{"changed_day", 40, 2, FieldKind::padded_number};
inline constexpr Field changed_year{"changed_year", 42, 2, FieldKind::padded_number};
inline constexpr Field changed_hour{"changed_hour", 44, 2, FieldKind::padded_number};
inline constexpr Field changed_minute{"changed_minute", 46, 2, FieldKind::padded_number};
inline constexpr Field estimated_hours{"estimated_hours", 48, 4, FieldKind::number};
inline constexpr Field estimated_amount{"estimated_amount", 52, 6, FieldKind::number};
// Brings the fields to 58 + 6 = 64, the record length that the static_assert below checks.
inline constexpr Field filler_58 = reserved_field(58, 6);

/// Client code and job number together: the key of the job.
inline constexpr Field client_job{"client_job", 0, client_code.width + job_number.width};
inline constexpr DateFields due_date{due_month, due_day, due_year};
inline constexpr DateFields in_date{in_month, in_day, in_year};
inline constexpr DateFields completed_date{completed_month, completed_day, completed_year};

// client_job is left out because it overlaps client_code and job_number: with bytes 0 to 7 counted
// twice, the fields would no longer fill the record exactly.
inline constexpr std::array fields{
    client_code,     job_number,       task_code,     due_month,      due_day,
    due_year,        department_code,  employee_code, in_month,       in_day,
    in_year,         completed_month,  completed_day, completed_year, status_code,
    changed_month,   changed_day,      changed_year,  changed_hour,   changed_minute,
    estimated_hours, estimated_amount, filler_58};
inline constexpr std::array key{client_code, job_number, task_code};
// The year leads, although the record stores the month first, so that keys compared from the left
// run by date: 971220 comes before 980115, while month first would put 011598 before 122097. The
// primary key's fields at the end tell apart tasks that share an employee and a due date.
inline constexpr std::array by_employee{employee_code, due_year,   due_month, due_day,
                                        client_code,   job_number, task_code};
inline constexpr std::array by_department{department_code, due_year,   due_month, due_day,
                                          client_code,     job_number, task_code};
inline constexpr std::array by_due_date{due_year,    due_month,  due_day,
                                        client_code, job_number, task_code};
/// In the order of TaskKey. A search finds jobs, so the task code never narrows it.
inline constexpr std::array key_paths{KeyPath{key, 2},        KeyPath{by_employee},
                                      KeyPath{by_department}, KeyPath{by_due_date},
                                      KeyPath{key, 2},        KeyPath{key, 2}};
inline constexpr FileDefinition file{"KQMASTER", 64, fields, key_paths};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::task_record

namespace havrel {

/// The key numbers of the task file.
enum class TaskKey {
  task_key_primary = 0,
  task_key_employee = 1,
  task_key_department = 2,
  task_key_due_date = 3,
  // This and the next number use the same fields as the primary key, through entries of their own
  // in key_paths.
  task_key_job = 4,
  task_key_client = 5,
};
using enum TaskKey;

}  // namespace havrel
