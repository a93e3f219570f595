#pragma once

#include "frame/suite_screen.h"

namespace havrel {

enum class RecordMessage { changed = 1, deleted = 2, end_of_file = 3, beginning_of_file = 4 };

/// Shows the message on row 25 and waits for a key.
void show_record_message(SuiteScreen& screen, RecordMessage message);

/// Beeps, says that the key is taken, and waits for a key.
void show_duplicate_message(SuiteScreen& screen);

}  // namespace havrel
