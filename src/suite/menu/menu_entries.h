#pragma once

#include <array>
#include <string_view>

#include "frame/suite_programs.h"

namespace havrel {

enum class MenuGroup { entry, tickets, set_up, reports };

/// How the menu starts a program.
enum class StartMode { directly, print_after_entry, through_options };

struct MenuEntry {
  MenuGroup group;
  std::string_view name;
  std::string_view program;
  StartMode start_mode = StartMode::through_options;
};

/// In the order of their letters, from A on; the entries of a group stand together.
inline constexpr auto menu_entries = std::to_array<MenuEntry>({
    {MenuGroup::entry, "Tasks", "KQDTASK", StartMode::directly},
    {MenuGroup::entry, "Job tickets", "KQDTICK", StartMode::directly},
    {MenuGroup::entry, "Job tickets, then print them", "KQDTICK", StartMode::print_after_entry},
    {MenuGroup::tickets, "Print job tickets", ticket_printing_program},
    {MenuGroup::tickets, "Delete tasks and tickets", purge_program},
    {MenuGroup::set_up, "Status codes", "KQDSCODE", StartMode::directly},
    {MenuGroup::set_up, "Control record", "KQDCTRL", StartMode::directly},
    {MenuGroup::reports, "Company task list", "KQPTKALL"},
    {MenuGroup::reports, "Department task list", "KQPTKDP"},
    {MenuGroup::reports, "Employee task list", "KQPTKEM"},
    {MenuGroup::reports, "Client task list", "KQPTKCL"},
    {MenuGroup::reports, "Job task list", "KQPTKJB"},
    {MenuGroup::reports, "Job task spreadsheet", "KQPTKSS"},
    {MenuGroup::reports, "Tasks due", "KQPTKDUE"},
    {MenuGroup::reports, "Tasks on hold", "KQPTKHLD"},
    {MenuGroup::reports, "Status code list", "KQPSCODE"},
});

/// What the menu calls a program; its own name if it is not on the menu.
constexpr std::string_view plain_name_of(std::string_view program) {
  for (const MenuEntry& entry : menu_entries) {
    if (entry.program == program) return entry.name;
  }
  return program;
}

}  // namespace havrel
