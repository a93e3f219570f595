#pragma once

#include <optional>
#include <string>

#include "platform/clock.h"
#include "runtime/console.h"

namespace havrel {

enum class PopupTool { calculator, calendar };

struct PopupRequest {
  PopupTool tool;
  Colours window;
  Colours highlight;
  /// The calendar opens at this day.
  LocalTime now;
  /// The length of the field that the calculator may hand its result to; 0 when there is none. A
  /// result that does not fit is not handed over.
  int field_length = 0;
};

/// Runs a four-function calculator or a month calendar in a window, and puts the screen back.
/// Returns the text that the operator had the tool hand to the field, if any.
std::optional<std::string> rtm_run_popup_tool(Console& console, const PopupRequest& request);

}  // namespace havrel
