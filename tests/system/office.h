#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/temporary_directory.h"
#include "system/pseudo_terminal.h"

namespace havrel::testing {

/// A data directory made by `havrel init`, reached only as an agency would reach it: through the
/// launcher, the menu, `sqlite3` and the printouts.
class Office {
 public:
  explicit Office(std::filesystem::path launcher);

  void load(const std::string& file, std::string_view csv);

  /// The command that opens the menu on this office's data.
  Command menu_command() const;

  /// Starts the launcher and waits for the menu.
  PseudoTerminal& open_menu(Size size);
  void wait_for_menu();

  /// Presses keys, then waits until `program` is running and shows `text`.
  void type_until(std::string_view keys, const std::string& program, std::string_view text);

  /// What the `sqlite3` command prints for `sql`, line by line.
  std::vector<std::string> query(const std::string& sql) const;

  std::string report_file() const;

  /// The one printout made since the last call.
  std::string take_printout();

 private:
  void run_launcher(const Command& arguments) const;
  std::filesystem::path data() const { return directory_.path() / "data"; }

  TemporaryDirectory directory_;
  std::filesystem::path launcher_;
  std::optional<PseudoTerminal> terminal_;
};

}  // namespace havrel::testing
