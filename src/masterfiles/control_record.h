/*
 * Lays out the 56-byte record of KQCTL as a run of fields, each starting where the one before it
 * ends. The file's definition is built from the same list, and the static_assert holds that list
 * against the record length, so a width cannot change alone. The key is the single last byte.
 */
#pragma once

#include <array>

#include "runtime/file_definition.h"

/// The module's own settings: the one record of its file.
namespace havrel::control_record {

inline constexpr Field hold_status{"hold_status", 0, 3, FieldKind::code};
inline constexpr Field overdue_text{"overdue_text", 3, 9};
inline constexpr Field due_today_text{"due_today_text", 12, 9};
inline constexpr Field initial_status{"initial_status", 21, 3, FieldKind::code};

/// The billing categories that the job spreadsheet shows as columns.
inline constexpr int report_categories = 10;
// Categories count from 1: k = 1 lies at 24 and k = 10 at 24 + 9 * 3 = 51, ending at 54, where
// auto_delete begins.
constexpr Field report_category(int k) {
  return Field{"report_category", 24, 3, FieldKind::padded_number}.repeated(k, 3);
}

inline constexpr Field auto_delete{"auto_delete", 54, 1, FieldKind::code};
inline constexpr Field record_key{"record_key", 55, 1, FieldKind::code};

/// What `record_key` always holds.
inline constexpr std::string_view only_key = "X";

inline constexpr std::array fields{
    hold_status,        overdue_text,        due_today_text,     initial_status,
    report_category(1), report_category(2),  report_category(3), report_category(4),
    report_category(5), report_category(6),  report_category(7), report_category(8),
    report_category(9), report_category(10), auto_delete,        record_key};
inline constexpr std::array key{record_key};
inline constexpr std::array key_paths{KeyPath{key}};
inline constexpr FileDefinition file{"KQCTL", 56, fields, key_paths};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::control_record
