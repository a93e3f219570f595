#pragma once

#include "forms/command_bar.h"
#include "forms/field_help.h"
#include "forms/form_display.h"
#include "forms/record_search.h"
#include "forms/record_writes.h"

namespace havrel {

/// The two command lines of a maintenance program: the main one, while no record is in hand, and
/// the one under a record that a search has found.
class CommandLoops {
 public:
  CommandLoops(SuiteScreen& screen, const SuiteOptions& options, const Form& form,
               FormDisplay& display, FieldHelp& help, EntryHooks& hooks, RecordSearch& search,
               RecordWrites& writes, EntryMode& entry_mode);

  /// Runs until Esc.
  void main_command_loop();

 private:
  int run_main_command(Key key);
  bool browse_found_records();
  void run_record_command(Key key);
  void run_common_command(CommandBar& bar, Key key);
  int page_after(Key key) const;

  SuiteScreen& screen_;
  const Form& form_;
  FormDisplay& display_;
  FieldHelp& help_;
  EntryHooks& hooks_;
  RecordSearch& search_;
  RecordWrites& writes_;
  EntryMode& entry_mode_;
  CommandBar main_bar_;
  CommandBar record_bar_;
};

}  // namespace havrel
