/*
 * Drives an installation from outside, by running the launcher and `sqlite3` as processes or by
 * typing at a terminal. The constructor initialises the data directory on which the other methods
 * work. open_menu() has to come before wait_for_menu() and type_until(), which use the terminal
 * without asking whether there is one.
 */
#include "system/office.h"

#include <sstream>
#include <stdexcept>
#include <utility>

namespace havrel::testing {

Office::Office(std::filesystem::path launcher) : launcher_(std::move(launcher)) {
  run_launcher({"init"});
}

void Office::run_launcher(const Command& arguments) const {
  Command command{launcher_, "--data", data()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  output_of(command);
}

void Office::load(const std::string& file, std::string_view csv) {
  const auto path = directory_.path() / (file + ".csv");
  write_file(path, csv);
  run_launcher({"load", file, path});
}

Command Office::menu_command() const { return {launcher_, "--data", data()}; }

// A second call destroys the earlier terminal, which kills a program still running there, before
// the new launcher starts.
PseudoTerminal& Office::open_menu(Size size) {
  terminal_.emplace(menu_command(), size);
  wait_for_menu();
  return *terminal_;
}

void Office::wait_for_menu() { type_until("", "PRQMENU", "or a letter"); }

void Office::type_until(std::string_view keys, const std::string& program, std::string_view text) {
  terminal_->type(keys);
  // The text alone might still be that of the program before, so the name of the running one must
  // match too.
  terminal_->wait_until('"' + std::string(text) + "\" in " + program,
                        [&] { return terminal_->program() == program && terminal_->shows(text); });
}

std::vector<std::string> Office::query(const std::string& sql) const {
  // Reading /dev/null as the init file keeps a user's own sqlite3 settings out of the output, and
  // the timeout allows 30 seconds for a lock to clear.
  std::istringstream output(output_of({"/usr/bin/env", "sqlite3", "-init", "/dev/null", "-cmd",
                                       ".timeout 30000", data() / "havrel.db", sql}));
  std::vector<std::string> lines;
  for (std::string line; std::getline(output, line);) lines.push_back(line);
  return lines;
}

std::string Office::report_file() const { return read_file(data() / "REPORT.001"); }

std::string Office::take_printout() {
  const std::vector<std::filesystem::path> printouts(
      std::filesystem::directory_iterator(data() / "printed"), {});
  if (printouts.size() != 1) {
    throw std::runtime_error(std::to_string(printouts.size()) + " printouts instead of one");
  }
  std::string text = read_file(printouts.front());
  // Removed so that the next call finds only what was printed since.
  std::filesystem::remove(printouts.front());
  return text;
}

}  // namespace havrel::testing
