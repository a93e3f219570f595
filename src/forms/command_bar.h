#pragma once

#include <span>
#include <string_view>

#include "forms/entry_hooks.h"
#include "forms/form_display.h"
#include "frame/suite_screen.h"
#include "runtime/command_line.h"

namespace havrel {

/// An item of a command line: the key that it stands for, and what its hint says it does.
struct Command {
  Key key;
  std::string_view help_text;
};

/// A command line with its hint, on the bottom rows of a form.
class CommandBar {
 public:
  /// The main bar's hint takes turns with a reminder of the highlight keys until the first command
  /// is given. The record bar never covers a field of the record above it.
  enum class Kind { main, record };

  CommandBar(SuiteScreen& screen, const SuiteOptions& options, FormDisplay& display,
             EntryHooks& hooks, Kind kind, std::string_view text,
             std::span<const Command> commands);

  /// Shows the bar and waits for a key that neither the program nor the highlight takes. Enter and
  /// the hot letters come back as their command's key.
  Key read_command_key();

  /// Blanks the bar; called before a command is carried out.
  void clear_command_rows();

  CommandLine& line() { return line_; }

 private:
  void show();
  void show_command_hint(std::string_view text);
  Key wait_for_key();

  SuiteScreen& screen_;
  const SuiteOptions& options_;
  FormDisplay& display_;
  EntryHooks& hooks_;
  Kind kind_;
  CommandLine line_;
  std::span<const Command> commands_;
  bool hint_active_;
};

}  // namespace havrel
