#pragma once

#include "runtime/field_editor.h"
#include "runtime/form.h"

namespace havrel {

/// The field to enter after `field`; one above the last when there is none. Forward it is always
/// the very next in the order of entry. Keys that go back reach enterable fields only, and stay
/// where there is none before.
int rtm_choose_next_field(const Form& form, int field, KeyClass key_class);

}  // namespace havrel
