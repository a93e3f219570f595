/*
 * Seeds a small agency for the report tests and turns one run of a report into a string. The
 * constructor stores the master records, the put methods build task and job records from readable
 * values, and print hands a selection to the report, runs it and returns the printed text. Tests
 * store their tasks first and then print. The two free functions work on text alone: split cuts it
 * up, and printout uses split to expand a drawn picture.
 */
#include "reports/lists/list_test.h"

namespace havrel::testing {

ListTest::ListTest() {
  agency.at_once([this] {
    agency.put(control_record::file, "HLD<< LATE !<< TODAY WIP100   999200                   X");
    agency.put(billing_category_record::file, "100Layout and finished art..");
    agency.put(billing_category_record::file, "200Copy");
    agency.put(status_code_record::file, "HLDOn hold");
    agency.put(status_code_record::file, "WIPWork is in progress.");
    agency.put(department_record::file, "ARTArt Studio");
    agency.put(department_record::file, "CPY");
    agency.put(employee_record::file, "012Marguerite Featherstone..");
    agency.put(employee_record::file, "020Bo Li");
    agency.put(client_record::file, "ACMEAcme Consolidated Manufacturing.");
    agency.put(client_record::file, "BOLT");
    put_job("ACME0001", "Spring catalogue with order form and dealer inlay.", "010526");
    put_job("ACME0002", "Poster", "020326031126");
    put_job("BOLT0001", "");
  });
}

// Key, department, employee and status are joined as they come, so they must have their full width
// of 11, 3, 3 and 3 characters. A shorter one would shift every field behind it.
void ListTest::put_task(const Task& task) {
  agency.put(task_record::file, task.key + fitted(task.due, 6) + task.department + task.employee +
                                    fitted(task.in, 6) + fitted(task.completed, 6) + task.status +
                                    blanks(10) + right_aligned(task.hours, 4) +
                                    right_aligned(task.amount, 6));
}

void ListTest::put_job(const std::string& key, const std::string& description,
                       const std::string& opened_and_completed) {
  // One field of 12 lies over both dates, so a single string sets them: "020326031126" opens
  // ACME0002 on 3 February and completes it on 11 March. Six digits give the opening date alone.
  const Field both_dates{.offset = job_record::opened_month.offset, .width = 12};
  agency.put(job_record::file, {{job_record::client_job, key},
                                {job_record::job_description, description},
                                {job_record::how_code, "F"},
                                {both_dates, opened_and_completed}});
}

void ListTest::put_five_tasks() {
  agency.at_once([this] {
    put_task({"ACME0001100", "031626", "ART", "012", "WIP", "030226", "", "0012", "000250"});
    put_task({"ACME0001200", "031726", "CPY", "000", "   "});
    put_task({"ACME0002100", "031026", "ART", "012", "WIP", "030126", "030926", "9999", "999999"});
    put_task({"BOLT0001200", "031226", "CPY", "020", "HLD", "030426", "", "3", "40"});
    put_task({"LOST0009999", "040126", "XXX", "777", "ZZZ"});
  });
}

std::string ListTest::print(Report report, const std::string& selection) {
  HandoverBlock handover = agency.handover();
  handover.report_selection = selection;
  // Emptied first, so a test that prints several times finds just the latest run, here and in the
  // station's own copy.
  station.outputs.printout.clear();
  station.start(report, format_handover_block(handover));
  EXPECT_TRUE(station.ended()) << screen.text();
  return station.outputs.printout;
}

std::string printout(std::string_view picture) {
  std::string text;
  for (const std::string& line : split(picture, "\n")) {
    if (line.empty()) continue;
    // The last bar ends the text, so a line may hold bars of its own. " ab| x3" gives " ab" three
    // times; a blank line must be drawn as a lone bar, because empty ones are skipped.
    const std::size_t end = line.rfind('|');
    int times = line.ends_with('|') ? 1 : std::stoi(line.substr(line.rfind('x') + 1));
    while (times-- > 0) text += line.substr(0, end) + '\n';
  }
  return text;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  // Text with n separators gives n + 1 parts, some perhaps empty. The separator must have at least
  // one character, or find would match at 0 without end.
  for (std::size_t end = 0; (end = text.find(separator)) != std::string_view::npos;) {
    parts.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  parts.emplace_back(text);
  return parts;
}

}  // namespace havrel::testing
