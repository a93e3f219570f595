#pragma once

#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "figures.h"
#include "made_up_agency.h"
#include "masterfiles/data_files.h"
#include "system/pseudo_terminal.h"

/// Runs of report programs, what they leave, and another station at work meanwhile.
namespace havrel::bench {

/// Has the disk write out what earlier runs left to it, such as a floor's copy of a report: a run
/// that syncs its own files would otherwise wait for that writing too.
inline void settle_the_disk() { ::sync(); }

/// Times `work` on a settled disk.
template <typename Work>
void time_on_a_settled_disk(Timings& timings, Work work) {
  settle_the_disk();
  timings.time(work);
}

/// Runs a report to the report file, calling `meanwhile` every few milliseconds.
void run_report(
    const MadeUpAgency& agency, const std::string& program, const std::string& selection,
    const std::function<void(const testing::PseudoTerminal&)>& meanwhile =
        [](const testing::PseudoTerminal&) {});

/// Runs a report to the report file with no more address space than `most_kib`. Returns whether
/// it got to its end, rather than to an error.
bool runs_within(const MadeUpAgency& agency, const std::string& program,
                 const std::string& selection, long most_kib);

std::filesystem::path report_file(const MadeUpAgency& agency);

/// Throws unless the file has `expected` lines that hold `with_text`.
void expect_lines(const std::filesystem::path& path, std::string_view with_text, int expected);

/// The most memory that a report has resident, in MiB, from a run of its own: a report that is
/// watched as it runs takes another time than one left alone, and the timed runs are left alone.
double most_resident_mib(const MadeUpAgency& agency, const std::string& program,
                         const std::string& selection);

/// A second station, which changes the tasks of the agency's busy job again and again.
class OtherStation {
 public:
  explicit OtherStation(const MadeUpAgency& agency);

  void save();

  /// The longest save since this was last asked.
  Figure longest_save(std::string what);

 private:
  SystemClock clock_;
  FileGateway files_;
  TaskFile tasks_{files_};
  std::string key_;
  Timings saves_;
};

}  // namespace havrel::bench
