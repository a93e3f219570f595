/*
 * Puts a message on the screen, holds the program until a key is pressed, and then clears the
 * message lines.
 */
#include "forms/record_message.h"

#include <string>

namespace havrel {
namespace {

const char* text_of(RecordMessage message) {
  switch (message) {
    case RecordMessage::changed:
      return "This record was changed by another user.";
    case RecordMessage::deleted:
      return "This record was changed or deleted by another user.";
    case RecordMessage::end_of_file:
      return "End of file reached.";
    // Leaves the switch for the return below it, so that the function ends in a return for a value
    // outside the enumeration too.
    case RecordMessage::beginning_of_file:
      break;
  }
  return "Beginning of file reached.";
}

}  // namespace

void show_record_message(SuiteScreen& screen, RecordMessage message) {
  // The hint about the key is added here, so the texts above must go without it.
  screen.show_bottom_message(std::string(text_of(message)) + "  Press any key to continue.");
  screen.wait_any_key();
  screen.clear_message_lines();
}

void show_duplicate_message(SuiteScreen& screen) {
  screen.beep();
  screen.show_bottom_message(
      "Record already exists.  Duplicates not allowed.  Press <Esc> to continue.");
  screen.wait_any_key();
  screen.clear_message_lines();
}

}  // namespace havrel
