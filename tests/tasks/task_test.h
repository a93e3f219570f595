#pragma once

#include <string>

#include "runtime/text.h"
#include "support/program_test.h"
#include "tasks/task_program.h"

namespace havrel::testing {

/// An agency with three clients of one job each and a few codes, but no tasks yet.
class TaskTest : public ProgramTest {
 protected:
  TaskTest() {
    agency.at_once([&] {
      for (const std::string client : {"ACME", "BOLT", "COLA"}) {
        agency.put(client_record::file, client + client + " Company");
        agency.put(job_record::file, {{job_record::client_job, client + "0001"},
                                      {job_record::job_description, client + " brochure"}});
      }
      for (int number = 1; number <= 130; ++number) {
        agency.put(billing_category_record::file, code(number) + "Work " + code(number));
      }
      agency.put(department_record::file, "ART" + fitted("Art studio", 25) + "JD");
      agency.put(employee_record::file, "JD Jane Doe");
      agency.put(employee_record::file, "MX Max Roe");
      agency.put(status_code_record::file, "NEWNot started");
      agency.put(status_code_record::file, "WIPIn progress");
      agency.put(control_record::file,
                 {{control_record::initial_status, "NEW"}, {control_record::record_key, "X"}});
    });
  }

  static std::string code(int number) { return right_aligned(std::to_string(number), 3, '0'); }

  /// An open task that is due on 31 December 2026.
  static std::string task(const std::string& key, const std::string& employee = "JD ") {
    return key + "123126ART" + employee + blanks(12) + "NEW0101260900";
  }

  /// Gives the client's job the tasks 001 to `count`.
  void put_job(const std::string& client, int count) {
    agency.at_once([&] {
      for (int number = 1; number <= count; ++number) {
        agency.put(task_record::file, task(client + "0001" + code(number)));
      }
    });
  }

  void run(std::string_view script) {
    start<TaskProgram>();
    press(script);
  }

  void press_times(int times, std::string_view script) {
    for (int i = 0; i < times; ++i) press(script);
  }

  /// The client and task code in the form, as "ACME 001".
  std::string shown() const { return screen.text_at({4, 18}, 5) + screen.text_at({7, 18}, 3); }

  /// The task codes of the small window's three lines.
  std::string window() const {
    return screen.text_at({18, 4}, 4) + screen.text_at({19, 4}, 4) + screen.text_at({20, 4}, 3);
  }

  std::string group_count() const { return screen.text_at({9, 58}, 19); }
  std::vector<std::string> stored() { return agency.records(task_record::file); }
  std::vector<std::string> stored_keys() { return agency.keys(task_record::file); }
};

}  // namespace havrel::testing
