#pragma once

#include <array>

#include "runtime/file_definition.h"

/// A department of the agency.
namespace havrel::department_record {

inline constexpr Field department_code{"department_code", 0, 3, FieldKind::code};
inline constexpr Field department_name{"department_name", 3, 25};
inline constexpr Field default_employee{"default_employee", 28, 3, FieldKind::padded_code};

inline constexpr std::array fields{department_code, department_name, default_employee};
inline constexpr std::array key{department_code};
inline constexpr std::array key_paths{KeyPath{key}};
inline constexpr FileDefinition file{"PRDEPT", 31, fields, key_paths, department_name};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::department_record

/// An employee of the agency.
namespace havrel::employee_record {

inline constexpr Field employee_code{"employee_code", 0, 3, FieldKind::padded_code};
inline constexpr Field employee_name{"employee_name", 3, 25};

/// The code that stands for no employee.
inline constexpr std::string_view unassigned = "000";

inline constexpr std::array fields{employee_code, employee_name, reserved_field(28, 60)};
inline constexpr std::array key{employee_code};
inline constexpr std::array key_paths{KeyPath{key}};
inline constexpr FileDefinition file{"EMPLOYEE", 88, fields, key_paths, employee_name};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::employee_record

/// A state that a task can be in.
namespace havrel::status_code_record {

inline constexpr Field status_code{"status_code", 0, 3, FieldKind::code};
inline constexpr Field status_description{"status_description", 3, 20};
inline constexpr Field filler_23 = reserved_field(23, 41);

inline constexpr std::array fields{status_code, status_description, filler_23};
inline constexpr std::array key{status_code};
inline constexpr std::array key_paths{KeyPath{key}};
inline constexpr FileDefinition file{"KQSTCODE", 64, fields, key_paths, status_description};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::status_code_record

/// A kind of work. Its code is a task's code, and its name the task's description.
namespace havrel::billing_category_record {

inline constexpr Field category_code{"category_code", 0, 3, FieldKind::padded_number};
inline constexpr Field category_name{"category_name", 3, 25};

inline constexpr std::array fields{category_code, category_name, reserved_field(28, 108)};
inline constexpr std::array key{category_code};
inline constexpr std::array key_paths{KeyPath{key}};
inline constexpr FileDefinition file{"BILLCAT", 136, fields, key_paths, category_name};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::billing_category_record
