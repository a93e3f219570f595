#pragma once

#include <algorithm>

#include "masterfiles/ticket_record.h"
#include "runtime/form.h"

namespace havrel {

/// The four pages of a job ticket. The form has the record's fields, in the record's order.
FormDefinition ticket_form();

/// The number on the form of one of the record's fields.
constexpr int ticket_field(const Field& field) {
  const auto& fields = ticket_record::fields;
  return static_cast<int>(std::ranges::find(fields, field) - fields.begin()) + 1;
}

}  // namespace havrel
