#pragma once

#include <string_view>

namespace havrel {

/// The programs of the suite that others start by name, each an executable of that name.
inline constexpr std::string_view menu_program = "PRQMENU";
/// Asks for the options of the report named by `program_name`, and starts it.
inline constexpr std::string_view options_program = "KVBROPTS";
/// Shows the station's last report to the screen.
inline constexpr std::string_view display_program = "KVBDISPL";
/// Prints job tickets; the ticket program starts it, through the options, for what was entered.
inline constexpr std::string_view ticket_printing_program = "KQPTICK";
/// Deletes tasks and tickets; the options ask before they start it.
inline constexpr std::string_view purge_program = "KQFTASK";

}  // namespace havrel
