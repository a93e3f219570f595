#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "report_runs.h"
#include "runtime/data_schema.h"

namespace havrel::bench {
namespace {

constexpr int rounds = 3;
constexpr double most_times_floor = 6;
constexpr double most_growth = 12;
constexpr double most_resident = 100;

/// One report, run over all of an agency with every task in it, on two lines where it can.
struct Report {
  std::string what;
  std::string program;
  std::string selection;
  /// The files that it reads.
  std::vector<std::string> files;
  /// Text that stands in as many lines of the report as `expected` says.
  std::string marker;
  std::function<int(const MadeUpAgency&)> expected;
};

const std::vector<std::string> task_list_files{"KQMASTER", "BILLCAT",  "KQSTCODE", "CLIENT",
                                               "JOB",      "EMPLOYEE", "KQCTL"};

int tasks(const MadeUpAgency& agency) { return agency.size(); }

int held_tasks(const MadeUpAgency& agency) {
  int count = 0;
  for (int task = 0; task < agency.size(); ++task) count += is_held(task) ? 1 : 0;
  return count;
}

std::vector<Report> reports() {
  std::vector<std::string> with_departments = task_list_files;
  with_departments.emplace_back("PRDEPT");
  return {
      {"company list", "KQPTKALL", "SYYD               ZZZ010100123199    0001ZZZZ9999S",
       task_list_files, "Campaign", tasks},
      {"task due report", "KQPTKDUE", "SYYD123199   ZZZ      S", task_list_files, "Campaign",
       tasks},
      {"department list", "KQPTKDP", "SYYD      123199S", with_departments, "Campaign", tasks},
      {"employee list", "KQPTKEM", "SYYD   ZZZ123199S", task_list_files, "Campaign", tasks},
      {"job task list", "KQPTKJB", "SYYN    0001ZZZZ9999S", task_list_files, "Category", tasks},
      {"client list", "KQPTKCL", "SYY    ZZZZS", task_list_files, "Campaign", tasks},
      {"job spreadsheet",
       "KQPTKSS",
       "SNY-    0001ZZZZ9999S",
       {"JOB", "BILLCAT", "CLIENT", "KQMASTER", "KQCTL"},
       "Campaign",
       [](const MadeUpAgency& agency) { return agency.jobs(); }},
      {"tasks on hold, by due", "KQPTKHLD", "SD    0001ZZZZ9999S", task_list_files, "Category",
       held_tasks},
      {"status code list",
       "KQPSCODE",
       "S",
       {"KQSTCODE"},
       "Stage",
       [](const MadeUpAgency& agency) { return agency.status_codes(); }},
      {"ticket printing",
       "KQPTICK",
       "    0001ZZZZ9999S",
       {"KQICK", "CLIENT", "JOB", "KQMASTER", "BILLCAT", "EMPLOYEE"},
       "JOB TICKET",
       [](const MadeUpAgency& agency) { return agency.tickets(); }},
  };
}

/// The sqlite3 shell reading every record of the report's files once, and one copy of the report.
class Floor {
 public:
  Floor(const MadeUpAgency& agency, const Report& report)
      : report_(report_file(agency)), copy_(agency.directory() / "copied") {
    shell_ = {"/usr/bin/env", "sqlite3", database_path(agency.data_path()), ".output /dev/null"};
    for (const std::string& file : report.files) shell_.push_back("SELECT record FROM " + file);
  }

  void reach() const {
    testing::run_command(shell_);
    std::filesystem::copy_file(report_, copy_, std::filesystem::copy_options::overwrite_existing);
  }

 private:
  std::filesystem::path report_;
  std::filesystem::path copy_;
  testing::Command shell_;
};

}  // namespace

void measure_lists(Figures& figures, const MadeUpAgency& tenth, const MadeUpAgency& large) {
  for (const Report& report : reports()) {
    const Floor floor(large, report);
    Timings on_large;
    Timings on_tenth;
    Timings floors;
    double resident = 0;
    const auto note_memory = [&](const testing::PseudoTerminal& terminal) {
      const double so_far = most_resident_mib(terminal.process_id());
      if (terminal.program() == report.program) resident = std::max(resident, so_far);
    };
    for (int round = 0; round < rounds; ++round) {
      on_large.time([&] { run_report(large, report.program, report.selection, note_memory); });
      on_tenth.time([&] { run_report(tenth, report.program, report.selection); });
      floors.time([&] { floor.reach(); });
    }
    expect_lines(report_file(large), report.marker, report.expected(large));
    expect_lines(report_file(tenth), report.marker, report.expected(tenth));

    const std::string name = report.program + " " + report.what;
    figures.push_back(ratio(name + " / its floor", on_large, floors, most_times_floor));
    figures.push_back(ratio(name + ", 1,000,000 / 100,000", on_large, on_tenth, most_growth));
    figures.push_back({name + ", resident memory", resident, most_resident, "MiB"});
  }
}

}  // namespace havrel::bench
