#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/form.h"

namespace havrel {

/// The value as it is stored, or nothing if it is malformed or too long. `edit_text` is not blank.
///
/// A number is digits, with a point only if the field has decimals, aligned and zero-filled as the
/// field's flags say. A text is changed only by upper case and, where zero fill is set and it is
/// all digits, by zero fill.
std::optional<std::string> rtm_check_field_value(const FormField& field, EntryType effective_type,
                                                 std::string_view edit_text);

/// `value` as it stands in the field, if it fits: zero filled, right-aligned or in capitals, as the
/// field's flags say. A left-aligned value is not filled up.
std::string rtm_align_value(const FormField& field, EntryType effective_type,
                            std::string_view value);

/// The date part as it is stored, or nothing if it is refused; a blank part passes.
///
/// A part is judged together with the parts of its date that are entered before it, so only real
/// dates pass, and the part that completes a wrong one is refused. Year 00 is a leap year.
std::optional<std::string> rtm_check_date_field(const Form& form, int field,
                                                std::string_view edit_text);

/// Whether a value that passed `rtm_check_field_value` is among the field's allowed values and
/// within its minimum and maximum. Texts compare as texts; numbers as numbers, and against neither
/// bound when there is no maximum.
bool is_permitted_value(const FormField& field, EntryType effective_type, std::string_view value);

}  // namespace havrel
