#include "report_runs.h"

#include <fstream>
#include <stdexcept>

namespace havrel::bench {

void run_report(const MadeUpAgency& agency, const std::string& program,
                const std::string& selection,
                const std::function<void(const testing::PseudoTerminal&)>& meanwhile) {
  // A million tasks on a busy machine may take longer than a test would wait.
  constexpr std::chrono::minutes patience{5};
  testing::PseudoTerminal terminal(agency.command(program, selection));
  terminal.wait_until(
      "the end of the report",
      [&] {
        meanwhile(terminal);
        return terminal.program() == "KVBDISPL";
      },
      patience);
}

std::filesystem::path report_file(const MadeUpAgency& agency) {
  return agency.directory() / ("REPORT." + agency.options.station_code);
}

void expect_lines(const std::filesystem::path& path, std::string_view with_text, int expected) {
  std::ifstream file(path);
  int count = 0;
  for (std::string line; std::getline(file, line);) {
    if (line.find(with_text) != std::string::npos) ++count;
  }
  if (count != expected) {
    throw std::runtime_error(path.string() + " has " + std::to_string(count) + " lines with \"" +
                             std::string(with_text) + "\", not " + std::to_string(expected));
  }
}

double most_resident_mib(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  double kib = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kib;
  }
  return kib / 1024;
}

}  // namespace havrel::bench
