#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "frame/suite_options.h"
#include "platform/database.h"
#include "runtime/console.h"

namespace havrel {

/// The console in the suite's dress: its colours, its header and its two message rows.
class SuiteScreen : public Console {
 public:
  /// `options` and `screen_title` are looked at each time they are needed.
  SuiteScreen(Terminal& terminal, Clock& clock, std::function<bool()> before_wait,
              const SuiteOptions& options, const std::string& screen_title);

  void set_normal_colour() { set_colours(options_.normal); }
  void set_highlight_colour() { set_colours(options_.highlight); }
  void set_prompt_colour() { set_colours(options_.prompt); }
  void set_message_colour() { set_colours(options_.message); }

  void clear_screen_normal();

  /// Leaves the cursor at the start of row 3, in the normal colours.
  void clear_screen_with_header();

  /// Blanks rows 24 and 25, and leaves the cursor at the start of row 25 in the prompt colours.
  void clear_message_lines();

  /// Shows the text centred on `row`, in the colours in force.
  void show_row_message(int row, std::string_view message_text);

  /// Clears the message rows and shows the text on row 25.
  void show_bottom_message(std::string_view message_text);

  /// Shows the text on row 25, and `reason` above it, until Enter or Esc is pressed, and returns
  /// which.
  Key prompt_enter_or_escape(std::string_view message_text, std::string_view reason = "");

  /// Says on row 25 that the program waits for another to let go of the data files, for as long
  /// as the wait goes on, and puts the screen back as it was once it is over. Keys pressed while
  /// the notice stands are dropped with a beep. Called from inside a request, it never waits for
  /// the terminal.
  void show_files_busy(LongWait wait);

 private:
  const SuiteOptions& options_;
  const std::string& screen_title_;
  /// The screen under the notice that the files are busy, while it stands.
  std::optional<State> under_busy_notice_;
};

}  // namespace havrel
