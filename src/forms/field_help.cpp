#include "forms/field_help.h"

#include <utility>

#include "forms/file_pick_source.h"
#include "runtime/help_window.h"
#include "runtime/popup_tools.h"

namespace havrel {

FieldHelp::FieldHelp(Frame& frame, std::string program_name, const Form& form, FieldHooks& hooks)
    : frame_(frame), program_name_(std::move(program_name)), form_(form), hooks_(hooks) {}

void FieldHelp::show_field_hint(int field) {
  if (frame_.options.hints_off) return;
  frame_.screen.set_prompt_colour();
  rtm_show_field_hint(frame_.screen, open_help_file().about_field(form_[field].record_field));
  frame_.screen.set_normal_colour();
}

void FieldHelp::show_field_help(int field) {
  rtm_show_field_help(frame_.screen, frame_.options.window,
                      open_help_file().about_field(form_[field].record_field), form_[field]);
}

void FieldHelp::show_program_help() {
  show_general_help(frame_.screen, frame_.options.window, open_help_file().about_program());
}

std::optional<std::string> FieldHelp::show_pick_list(int field, std::string_view edit_text) {
  const LookupFile lookup = hooks_.select_lookup_file(field);
  std::optional<FilePickSource> source;
  if (lookup.file != nullptr) source.emplace(frame_.files, lookup);
  return rtm_show_pick_list(frame_.screen, {source ? &*source : nullptr, form_[field], edit_text,
                                            frame_.options.window, frame_.options.highlight});
}

bool FieldHelp::is_popup_key(Key key) const {
  return key == frame_.options.calculator_key || key == frame_.options.calendar_key;
}

std::optional<std::string> FieldHelp::run_popup_tool(Key key, int field_length) {
  const SuiteOptions& options = frame_.options;
  const auto tool = key == options.calculator_key ? PopupTool::calculator : PopupTool::calendar;
  return rtm_run_popup_tool(frame_.screen, {tool, options.window, options.highlight,
                                            frame_.machine.clock.now(), field_length});
}

const HelpFile& FieldHelp::open_help_file() {
  if (!help_file_) {
    frame_.files.release_locks();
    help_file_.emplace(frame_.machine.process.home_directory() / "help" / (program_name_ + ".HLP"));
  }
  return *help_file_;
}

}  // namespace havrel
