/*
 * Opens the help, pick-list and pop-up windows that a field or a command line asks for, gathering
 * what each needs from the form, the options and the program's hooks. The program's help file is
 * opened at the first request for help text and kept from then on.
 */
#include "forms/field_help.h"

#include <utility>

#include "forms/file_pick_source.h"
#include "runtime/help_window.h"
#include "runtime/popup_tools.h"

namespace havrel {

FieldHelp::FieldHelp(SuiteScreen& screen, const SuiteOptions& options, FileGateway& files,
                     Clock& clock, Process& process, std::string program_name, const Form& form,
                     FieldHooks& hooks)
    : screen_(screen),
      options_(options),
      files_(files),
      clock_(clock),
      process_(process),
      program_name_(std::move(program_name)),
      form_(form),
      hooks_(hooks) {}

void FieldHelp::show_field_hint(int field) {
  // Tested first, so that with hints off, moving through the fields does not open the help file.
  if (options_.hints_off) return;
  screen_.set_prompt_colour();
  rtm_show_field_hint(screen_, open_help_file().about_field(form_[field].record_field));
  screen_.set_normal_colour();
}

void FieldHelp::show_field_help(int field) {
  rtm_show_field_help(screen_, options_.window,
                      open_help_file().about_field(form_[field].record_field), form_[field]);
}

void FieldHelp::show_program_help() {
  show_general_help(screen_, options_.window, open_help_file().about_program());
}

std::optional<std::string> FieldHelp::show_pick_list(int field, std::string_view edit_text) {
  const LookupFile lookup = hooks_.select_lookup_file(field);
  std::optional<FilePickSource> source;
  // A hook that names no file leaves source empty, and the pick list is then called with a null
  // source.
  if (lookup.file != nullptr) source.emplace(files_, lookup);
  return rtm_show_pick_list(screen_, {source ? &*source : nullptr, form_[field], edit_text,
                                      options_.window, options_.highlight});
}

bool FieldHelp::is_popup_key(Key key) const {
  return key == options_.calculator_key || key == options_.calendar_key;
}

std::optional<std::string> FieldHelp::run_popup_tool(Key key, int field_length) {
  // Any key but the calculator's is taken as the calendar's, so callers test is_popup_key first.
  const auto tool = key == options_.calculator_key ? PopupTool::calculator : PopupTool::calendar;
  return rtm_run_popup_tool(
      screen_, {tool, options_.window, options_.highlight, clock_.now(), field_length});
}

const HelpFile& FieldHelp::open_help_file() {
  if (!help_file_) {
    files_.release_locks();
    // A program named ABC gets help/ABC.HLP under the home directory. Should the opening throw,
    // help_file_ stays empty and the next call tries again.
    help_file_.emplace(process_.home_directory() / "help" / (program_name_ + ".HLP"));
  }
  return *help_file_;
}

}  // namespace havrel
