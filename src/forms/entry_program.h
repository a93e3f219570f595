#pragma once

#include <string>

#include "forms/entry_hooks.h"
#include "forms/field_entry.h"
#include "forms/field_help.h"
#include "forms/form_display.h"
#include "frame/frame.h"
#include "frame/program.h"
#include "runtime/form.h"

namespace havrel {

/// A maintenance program: the form engine, to which a program adds its form and its hooks.
///
/// It sets `program_name`, `next_program` and `screen_title`, opens the files, and runs the command
/// loops until Esc. If the suite declares the main file absent it says so and returns at once.
class EntryProgram : public Program, public EntryHooks {
 public:
  enum class Records { many, single };

  EntryProgram(Frame& frame, std::string program_name, FormDefinition definition,
               Records records = Records::many);

  std::string run() final;
  std::string shut_down_after_error() final { return shut_down(); }

 protected:
  /// Bound to the main file's record from the init hook on.
  Form& form() { return form_; }
  FormDisplay& display() { return display_; }
  FieldEntry& entry() { return entry_; }

  /// `browsing` while criteria are entered and while a found record is shown; `nothing` at the main
  /// command line.
  const EntryMode& entry_mode() const { return entry_mode_; }

 private:
  bool open_entry_program();
  void run_entry_program();
  std::string shut_down();

  Frame& frame_;
  std::string program_name_;
  Records records_;
  EntryMode entry_mode_ = EntryMode::nothing;
  Form form_;
  FormDisplay display_;
  FieldHelp help_;
  FieldEntry entry_;
};

}  // namespace havrel
