#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "forms/field_help.h"
#include "forms/field_hooks.h"
#include "forms/form_display.h"
#include "frame/suite_screen.h"
#include "platform/clock.h"

namespace havrel {

/// The prompt under a record while its fields are keyed.
inline constexpr std::string_view entry_key_line =
    "<F9>=Completed   <F10>=Duplicate   <Esc>=Exit   <?>=Help   <PgUp>/<PgDn>";

/// Takes the operator through the fields of a form. It needs no data file: any Record will do.
class FieldEntry {
 public:
  /// The today and time entry types take their values from `clock`.
  FieldEntry(SuiteScreen& screen, const SuiteOptions& options, Clock& clock, Form& form,
             FormDisplay& display, FieldHelp& help, FieldHooks& hooks);

  /// One pass over the fields, with `entry_prompt` on row 24. Each value is keyed, checked, stored
  /// in the record and offered to the mode's hook; in `browsing` mode search criteria are entered.
  /// Returns true past the last field, and false if the operator left with Esc.
  bool enter_fields(EntryMode mode, std::string_view entry_prompt);

  /// Makes the next pass start at `field`.
  void start_at(int field) { start_field_ = field; }

 private:
  class Pass;

  SuiteScreen& screen_;
  const SuiteOptions& options_;
  Clock& clock_;
  Form& form_;
  FormDisplay& display_;
  FieldHelp& help_;
  FieldHooks& hooks_;
  int start_field_ = 0;
  /// The record as the last complete pass left it, for F10; empty before the first.
  std::string previous_values_;
};

}  // namespace havrel
