#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "reports/lists/client_task_list.h"
#include "reports/lists/company_task_list.h"
#include "reports/lists/department_task_list.h"
#include "reports/lists/employee_task_list.h"
#include "reports/lists/hold_report.h"
#include "reports/lists/job_spreadsheet.h"
#include "reports/lists/job_task_list.h"
#include "reports/lists/status_code_list.h"
#include "reports/lists/task_due_report.h"
#include "support/program_test.h"

namespace havrel::testing {

using Report = int (*)(const Machine&);

inline constexpr Report company_list = run_program<CompanyTaskList>;
inline constexpr Report hold_report = run_program<HoldReport>;
inline constexpr Report code_list = run_program<StatusCodeList>;
inline constexpr Report department_list = run_program<DepartmentTaskList>;
inline constexpr Report employee_list = run_program<EmployeeTaskList>;
inline constexpr Report due_report = run_program<TaskDueReport>;
inline constexpr Report job_list = run_program<JobTaskList>;
inline constexpr Report client_list = run_program<ClientTaskList>;
inline constexpr Report spreadsheet = run_program<JobSpreadsheet>;

/// The company list's ranges when nothing is narrowed.
inline const std::string whole_company = "               ZZZ010100123199    0001ZZZZ9999";

/// Dates are month, day, year.
struct Task {
  std::string key;
  std::string due = "031626";
  std::string department = "ART";
  std::string employee = "012";
  std::string status = "WIP";
  std::string in{};
  std::string completed{};
  std::string hours{};
  std::string amount{};
};

/// An agency with its master records and no tasks. Its hold status is "HLD".
class ListTest : public ProgramTest {
 protected:
  ListTest();

  void put_task(const Task& task);
  void put_job(const std::string& key, const std::string& description,
               const std::string& opened_and_completed = "");

  /// One that is overdue, one due today, one completed, one held, and one whose codes are on no
  /// file. Each has a due date of its own.
  void put_five_tasks();

  /// Runs the report to its end, and returns what the printer got.
  std::string print(Report report, const std::string& selection);
};

/// The text of a printout whose lines are drawn with "|" at the end, or "| x5" for five alike.
std::string printout(std::string_view picture);

std::vector<std::string> split(std::string_view text, std::string_view separator);

}  // namespace havrel::testing
