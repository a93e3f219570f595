#pragma once

#include "runtime/form.h"

namespace havrel {

/// The numbers of the task form's fields. A date's day and year follow its month.
namespace task_field {
inline constexpr int client = 1;
inline constexpr int job = 2;
inline constexpr int task = 3;
inline constexpr int estimated_hours = 4;
inline constexpr int estimated_amount = 5;
inline constexpr int department = 6;
inline constexpr int employee = 7;
inline constexpr int in_month = 11;
inline constexpr int completed_month = 14;
inline constexpr int completed_year = 16;
inline constexpr int status = 17;
}  // namespace task_field

/// The form "Tasks", with the box of the small task window at its foot.
FormDefinition task_form();

}  // namespace havrel
