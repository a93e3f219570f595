#pragma once

#include <optional>
#include <string>

#include "forms/field_hooks.h"
#include "frame/frame.h"
#include "runtime/form.h"
#include "runtime/help_file.h"

namespace havrel {

/// What the operator can call up while at a form: hints, help, pick lists and the pop-up tools.
class FieldHelp {
 public:
  /// The texts come from `program_name`.HLP, which is read when it is first needed.
  FieldHelp(Frame& frame, std::string program_name, const Form& form, FieldHooks& hooks);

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

  Frame& frame_;
  std::string program_name_;
  const Form& form_;
  FieldHooks& hooks_;
  std::optional<HelpFile> help_file_;
};

}  // namespace havrel
