/*
 * Runs a report program in a pseudo terminal and watches it until the viewer, KVBDISPL, takes its
 * place, which is how the end of a report is recognised. The other functions check the lines it
 * wrote, its memory or its behaviour under a limit. OtherStation works on the same data files
 * through a gateway of its own and keeps the time of each save.
 */
#include "report_runs.h"

#include <sys/types.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <utility>

namespace havrel::bench {
namespace {

// A million tasks on a busy machine may take longer than a test would wait.
constexpr std::chrono::minutes patience{5};
constexpr double longest_save_ms = 1000;

/// The most that the process has had resident so far.
double resident_so_far_mib(pid_t process) {
  // VmHWM is the peak in KiB, so 32768 gives 32. If the process has gone, the file does not open
  // and the result is 0.
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  double kib = 0;
  for (std::string word; status >> word;) {
    if (word == "VmHWM:") status >> kib;
  }
  return kib / 1024;
}

}  // namespace

void run_report(const MadeUpAgency& agency, const std::string& program,
                const std::string& selection,
                const std::function<void(const testing::PseudoTerminal&)>& meanwhile) {
  testing::PseudoTerminal terminal(agency.command(program, selection));
  terminal.wait_until(
      "the end of the report",
      [&] {
        // Called before the check, so it may find the viewer already on the terminal. An exception
        // thrown here ends the run.
        meanwhile(terminal);
        return terminal.program() == "KVBDISPL";
      },
      patience);
}

bool runs_within(const MadeUpAgency& agency, const std::string& program,
                 const std::string& selection, long most_kib) {
  // The shell limits itself and then becomes the program through exec, which keeps the limit. The
  // last "sh" fills $0, so that "$@" starts with the program's own name.
  testing::Command limited{"/bin/sh", "-c",
                           "ulimit -v " + std::to_string(most_kib) + R"( && exec "$@")", "sh"};
  const testing::Command command = agency.command(program, selection);
  limited.insert(limited.end(), command.begin(), command.end());
  testing::PseudoTerminal terminal(limited);
  bool ended = false;
  terminal.wait_until(
      "the end of the report or an error",
      [&] {
        ended = terminal.program() == "KVBDISPL";
        return ended || terminal.shows("Error ");
      },
      patience);
  return ended;
}

std::filesystem::path report_file(const MadeUpAgency& agency) {
  return agency.directory() / ("REPORT." + agency.options.station_code);
}

// A line that holds the text twice counts once. A file that cannot be opened counts as having no
// lines.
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

double most_resident_mib(const MadeUpAgency& agency, const std::string& program,
                         const std::string& selection) {
  double most = 0;
  run_report(agency, program, selection, [&](const testing::PseudoTerminal& terminal) {
    if (terminal.program() != program) return;
    const double so_far = resident_so_far_mib(terminal.process_id());
    // Unless the report has handed over to the viewer in between.
    if (terminal.program() == program) most = std::max(most, so_far);
  });
  return most;
}

OtherStation::OtherStation(const MadeUpAgency& agency)
    : files_(agency.data_path(), agency.options, {clock_}), key_(agency.census().busy_job) {
  tasks_.open();
}

// The hours switch between 1 and 2, so each save writes a changed record. Reading the task again
// is part of the time taken.
void OtherStation::save() {
  saves_.time([&] {
    constexpr Field hours = task_record::estimated_hours;
    tasks_.read_from(key_);
    tasks_.record().set(hours, tasks_[hours] == "   1" ? "   2" : "   1");
    if (tasks_.access(file_op_rewrite) != file_status_ok) throw std::runtime_error("not saved");
  });
}

Figure OtherStation::longest_save(std::string what) {
  // Swapping in empty timings makes the next figure start afresh.
  return {std::move(what), std::exchange(saves_, {}).longest(), longest_save_ms, "ms"};
}

}  // namespace havrel::bench
