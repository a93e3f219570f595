#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

#include "benchmarks.h"
#include "report_runs.h"
#include "runtime/data_schema.h"

namespace havrel::bench {
namespace {

/// The lists take their rounds by turns, in passes over them all, so that the rounds of one list
/// lie minutes apart when all are measured: the machine's slow spells last seconds, and would
/// otherwise fall on every round of a long list.
constexpr int passes = 3;
/// A list of a few milliseconds runs more rounds in each pass, so that its figures are not three
/// chances.
constexpr auto least_time_a_pass = std::chrono::seconds(1);
constexpr int most_rounds_a_pass = 5;
/// How often a round runs each of the short ones: the floors, and the list on a tenth of the tasks.
constexpr int short_runs_a_round = 3;
constexpr double most_times_floor = 6;
constexpr double most_growth = 12;
constexpr double most_growth_against_floor = 1.3;
constexpr double most_resident = 100;
constexpr long most_address_space_kib = 200'000;
constexpr double most_slowing_by_saves = 1.25;
constexpr auto between_saves = std::chrono::seconds(1);

/// One report, run over all of an agency with every task in it, on two lines where it can.
struct Report {
  std::string what;
  std::string program;
  std::string selection;
  /// The files that it reads.
  std::vector<std::string> files;
  /// Text that stands in as many lines of the report as `expected` says.
  std::string marker;
  std::function<int(const Census&)> expected;
};

const std::vector<std::string> task_list_files{"KQMASTER", "BILLCAT",  "KQSTCODE", "CLIENT",
                                               "JOB",      "EMPLOYEE", "KQCTL"};

int tasks(const Census& census) { return census.tasks; }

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
       [](const Census& census) { return census.jobs; }},
      {"tasks on hold, by due", "KQPTKHLD", "SD    0001ZZZZ9999S", task_list_files, "Category",
       [](const Census& census) { return census.held_tasks; }},
      {"status code list",
       "KQPSCODE",
       "S",
       {"KQSTCODE"},
       "Stage",
       [](const Census& census) { return census.status_codes; }},
      {"ticket printing",
       "KQPTICK",
       "    0001ZZZZ9999S",
       {"KQICK", "CLIENT", "JOB", "KQMASTER", "BILLCAT", "EMPLOYEE"},
       "Ordered by",
       [](const Census& census) { return census.tickets; }},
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

/// A report's runs on one agency, and on the agency of a tenth of its size.
class ListRuns {
 public:
  ListRuns(const Report& report, const MadeUpAgency& tenth, const MadeUpAgency& large)
      : report_(report),
        tenth_(tenth),
        large_(large),
        floor_(large, report),
        tenth_floor_(tenth, report),
        other_station_(large) {}

  /// A round at least, and more of a short list, up to a second of its runs.
  void run_a_pass() {
    const auto start = std::chrono::steady_clock::now();
    for (int round = 0; round < most_rounds_a_pass; ++round) {
      if (round > 0 && std::chrono::steady_clock::now() - start >= least_time_a_pass) break;
      run_one_round();
    }
    // Each list writes the same report files, so they are read before the next list runs.
    check_report(large_);
    check_report(tenth_);
  }

  /// Throws unless the agency's report file holds this report of all of it.
  void check_report(const MadeUpAgency& agency) const {
    expect_lines(report_file(agency), report_.marker, report_.expected(agency.census()));
  }

  Figure longest_save() {
    return other_station_.longest_save("  longest save during it, by another station");
  }

  Timings alone;
  Timings beside_saves;
  Timings on_tenth;
  Timings floors;
  Timings tenth_floors;

 private:
  void run_one_round() {
    // By turns, since a report run just after another one takes a few milliseconds longer.
    const bool saves_first = alone.count() % 2 == 1;
    if (saves_first) run_beside_saves();
    time_on_a_settled_disk(alone, [&] { run_report(large_, report_.program, report_.selection); });
    if (!saves_first) run_beside_saves();
    // A short run varies the more with the machine, whose slow spells can make a run take up to
    // twice as long: of three runs, the median is that of whichever spell two of them fell in.
    for (int again = 0; again < short_runs_a_round; ++again) {
      time_on_a_settled_disk(on_tenth,
                             [&] { run_report(tenth_, report_.program, report_.selection); });
      time_on_a_settled_disk(floors, [&] { floor_.reach(); });
      time_on_a_settled_disk(tenth_floors, [&] { tenth_floor_.reach(); });
    }
  }

  /// Another station saves once a second, at a desk of its own, as it would in an office: its
  /// saves fall at another moment of the report in each round, so that a report of a few
  /// milliseconds meets one as often as it would there.
  void run_beside_saves() {
    // Spread over the second by the golden ratio, so that no two rounds come close.
    const std::chrono::milliseconds first_save((beside_saves.count() * 618) % 1000);
    // Before the other station starts, so that no save of it falls during the sync.
    settle_the_disk();
    std::jthread station([this, first_save](const std::stop_token& stop) {
      std::mutex unshared;
      std::condition_variable_any pause;
      std::unique_lock lock(unshared);
      for (auto next = std::chrono::steady_clock::now() + first_save;; next += between_saves) {
        pause.wait_until(lock, stop, next, [] { return false; });
        if (stop.stop_requested()) return;
        other_station_.save();
      }
    });
    beside_saves.time([&] { run_report(large_, report_.program, report_.selection); });
  }

  const Report& report_;
  const MadeUpAgency& tenth_;
  const MadeUpAgency& large_;
  Floor floor_;
  Floor tenth_floor_;
  OtherStation other_station_;
};

}  // namespace

void measure_lists(Figures& figures, const MadeUpAgency& tenth, const MadeUpAgency& large,
                   const std::string& only) {
  std::vector<Report> chosen = reports();
  std::erase_if(chosen,
                [&](const Report& report) { return !only.empty() && report.program != only; });
  std::vector<std::unique_ptr<ListRuns>> lists;
  for (const Report& report : chosen) {
    lists.push_back(std::make_unique<ListRuns>(report, tenth, large));
  }
  for (int pass = 0; pass < passes; ++pass) {
    for (const auto& runs : lists) runs->run_a_pass();
  }

  const std::string growth = count_text(large.size()) + " / " + count_text(tenth.size());
  for (std::size_t which = 0; which < chosen.size(); ++which) {
    const Report& report = chosen[which];
    ListRuns& runs = *lists[which];
    const double resident = most_resident_mib(large, report.program, report.selection);
    runs.check_report(large);
    const bool within =
        runs_within(large, report.program, report.selection, most_address_space_kib);
    if (within) runs.check_report(large);

    figures.push_back(heading(report.program + " " + report.what + ", " + large.name() +
                              " agency of " + count_text(large.size()) + " tasks"));
    figures.push_back(ratio("  / its floor", runs.alone, runs.floors, most_times_floor));
    figures.push_back(ratio("  " + growth, runs.alone, runs.on_tenth, most_growth));
    figures.push_back(ratio_of_ratios(
        "  " + growth + ", against its floor's", runs.alone.median() / runs.on_tenth.median(),
        runs.floors.median() / runs.tenth_floors.median(), most_growth_against_floor));
    figures.push_back({"  resident memory", resident, most_resident, "MiB"});
    figures.push_back(run_to_its_end(
        "  to its end under ulimit -v " + std::to_string(most_address_space_kib), within));
    figures.push_back(ratio("  with a save a second / alone", runs.beside_saves, runs.alone,
                            most_slowing_by_saves));
    figures.push_back(runs.longest_save());
  }
}

}  // namespace havrel::bench
