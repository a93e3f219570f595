#pragma once

#include "runtime/console.h"
#include "runtime/form.h"
#include "runtime/help_file.h"

/// Help on the screen. The windows are modal, and put the screen back when they close.
namespace havrel {

/// Shows the topic's hint on row 25 in place of what stood there, in the colours in force.
void rtm_show_field_hint(Screen& screen, const HelpTopic& topic);

/// Shows the topic's text, and what the field accepts, without covering the field.
void rtm_show_field_help(Console& console, Colours window, const HelpTopic& topic,
                         const FormField& field);

/// Shows the page about the program.
void show_general_help(Console& console, Colours window, const HelpTopic& topic);

}  // namespace havrel
