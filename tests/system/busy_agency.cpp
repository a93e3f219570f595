/*
 * Sets up the agency that the system tests share and builds the commands that start real programs
 * in it. `KeyedTask` gives one task in several forms: the keys that enter it, the line that
 * acknowledges it and the record that should result. The tests compare these with the screen and
 * with what `stored_keys` and `stored_summaries` read back, so the constants here, the keys and
 * the master records have to agree.
 */
#include "system/busy_agency.h"

#include <sstream>

#include "runtime/text.h"

namespace havrel::testing {
namespace {

/// Due on 5 April 2026, with JD of the art studio, and not yet in.
const std::string assignment = "040526ARTJD " + blanks(6);
// Six blanks stand where a completed task has its date, "040626" in `put_tasks`.
const std::string still_open = blanks(6) + "NEW";

std::string padded(int number, int width, char fill = '0') {
  return right_aligned(std::to_string(number), width, fill);
}

}  // namespace

std::string KeyedTask::key() const { return "ACME" + padded(job, 4) + padded(task, 3); }

// The department ART and the date 4, 5, 26 must match `assignment`. JD is not keyed, though the
// stored record is expected to have it; the department's record above ends in JD.
std::string KeyedTask::keys_to_add() const {
  return std::to_string(task) + "<Enter>" + std::to_string(hours) +
         "<Enter><Enter>ART<Enter><Enter>4<Enter>5<Enter>26<F9>";
}

// Job 1, task 1 with 8 hours gives "001     8 ". The blank at the end keeps 8 hours from matching
// the start of 80.
std::string KeyedTask::acknowledgement() const {
  return padded(task, 3) + padded(hours, 6, ' ') + ' ';
}

std::string KeyedTask::summary() const {
  return key() + assignment + still_open + padded(hours, 4, ' ');
}

BusyAgency::BusyAgency() {
  agency.at_once([&] {
    agency.put(client_record::file, "ACMEAcme Company");
    for (int job = 1; job <= jobs; ++job) agency.put(job_record::file, "ACME" + padded(job, 4));
    for (int task = 1; task <= 9; ++task) {
      agency.put(billing_category_record::file, padded(task, 3) + "Artwork");
    }
    agency.put(department_record::file, "ART" + fitted("Art studio", 25) + "JD");
    agency.put(employee_record::file, "JD Jane Doe");
    agency.put(status_code_record::file, "NEWNot started");
    agency.put(control_record::file,
               {{control_record::initial_status, "NEW"}, {control_record::record_key, "X"}});
  });
}

Command BusyAgency::command(const std::string& program, int station, const std::string& selection,
                            const std::function<void(HandoverBlock&)>& adjust) {
  // This changes the shared agency, and must come before `handover` so that the block is made for
  // this station. The code stays set after the call.
  agency.options.station_code = padded(station, 3);
  HandoverBlock block = agency.handover();
  block.caller_program = "";
  block.report_selection = selection;
  // Comes last, so that a test can override any field set above.
  if (adjust) adjust(block);
  return {"/usr/bin/env", "HAVREL_HANDOVER=" + format_handover_block(block),
          built_program(program)};
}

std::filesystem::path BusyAgency::report_file(int station) const {
  return agency.directory() / ("REPORT." + padded(station, 3));
}

std::vector<std::string> BusyAgency::put_tasks(const std::string& client_job, int count,
                                               bool completed) {
  std::vector<std::string> keys;
  agency.at_once([&] {
    for (int task = 1; task <= count; ++task) {
      keys.push_back(client_job + padded(task, 3));
      agency.put(task_record::file, keys.back() + assignment + (completed ? "040626" : still_open));
    }
  });
  return keys;
}

std::vector<std::string> BusyAgency::stored_keys(const std::string& client) {
  std::vector<std::string> keys = agency.keys(task_record::file);
  std::erase_if(keys, [&](const std::string& key) { return !key.starts_with(client); });
  return keys;
}

std::vector<std::string> BusyAgency::stored_summaries() {
  std::vector<std::string> summaries;
  for (const std::string& record : agency.records(task_record::file)) {
    if (!record.starts_with("ACME")) continue;
    // Cuts the record off where the time of the change begins and adds the hours from further on,
    // which gives the same layout as `KeyedTask::summary`.
    summaries.push_back(record.substr(0, task_record::changed_month.offset)
                            .append(task_record::estimated_hours.in(record)));
  }
  return summaries;
}

std::string keys_to_begin_adding(int job) {
  return "<F1>ACME<Enter>" + std::to_string(job) + "<Enter>";
}

int times_in(std::string_view text, std::string_view part) {
  int times = 0;
  // Searching on from the next character counts overlapping matches too: "aa" is in "aaa" twice.
  for (auto at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++times;
  return times;
}

std::vector<std::string> purged_keys(const std::string& listing) {
  std::vector<std::string> keys;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    // "     DONE-0001    001 ..."; in the line of dashes the tenth column is blank.
    if (line.size() > 21 && line[9] == '-') {
      // The example gives "DONE" from column 5, "0001" from 10 and "001" from 18, together
      // "DONE0001001", the form in which `put_tasks` returns keys. The length test above keeps all
      // three within the line.
      keys.push_back(line.substr(5, 4) + line.substr(10, 4) + line.substr(18, 3));
    }
  }
  return keys;
}

}  // namespace havrel::testing
