#pragma once

#include <optional>
#include <string>

#include "forms/field_hooks.h"
#include "frame/file_gateway.h"
#include "frame/suite_screen.h"
#include "platform/clock.h"
#include "platform/process.h"
#include "runtime/form.h"
#include "runtime/help_file.h"

namespace havrel {

/// What the operator can call up while at a form: hints, help, pick lists and the pop-up tools.
class FieldHelp {
 public:
  /// The texts come from `program_name`.HLP in the help directory of `process`, which is read when
  /// it is first needed. Pick lists read `files`, and the pop-up tools take the time from `clock`.
  FieldHelp(SuiteScreen& screen, const SuiteOptions& options, FileGateway& files, Clock& clock,
            Process& process, std::string program_name, const Form& form, FieldHooks& hooks);

  void show_field_hint(int field);
  void show_field_help(int field);
  void show_program_help();

  /// The code chosen, if any.
  std::optional<std::string> show_pick_list(int field, std::string_view edit_text);

  bool is_popup_key(Key key) const;
  /// What the tool hands to a field of `field_length`, if anything; 0 stands for no field.
  std::optional<std::string> run_popup_tool(Key key, int field_length);

 private:
  const HelpFile& open_help_file();

  SuiteScreen& screen_;
  const SuiteOptions& options_;
  FileGateway& files_;
  Clock& clock_;
  Process& process_;
  std::string program_name_;
  const Form& form_;
  FieldHooks& hooks_;
  std::optional<HelpFile> help_file_;
};

}  // namespace havrel
