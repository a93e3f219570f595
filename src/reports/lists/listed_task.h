#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masterfiles/data_files.h"
#include "reports/engine/remembered_names.h"
#include "runtime/dates.h"

namespace havrel {

/// The task that was read last, with all that a list prints about it.
class ListedTask {
 public:
  /// Dates are shown in `date_order`; a task is overdue or due today as measured against `today`.
  /// The names of its codes take up to `memory` bytes.
  ListedTask(FileGateway& files, DateOrder date_order, const Date& today, TaskKey order,
             std::size_t memory);

  /// The task file, then the files in which its codes are looked up.
  std::vector<DataFile*> files();
  void read_in_order(TaskKey order) { tasks_.use_key_path(static_cast<int>(order)); }

  /// Takes the hold status and the two indicators from the control record, if there is one.
  void read_report_control();

  std::string_view client_code() const { return tasks_[task_record::client_code]; }
  std::string_view job_number() const { return tasks_[task_record::job_number]; }
  std::string_view client_job() const { return tasks_[task_record::client_job]; }
  std::string_view task_code() const { return tasks_[task_record::task_code]; }
  std::string_view department_code() const { return tasks_[task_record::department_code]; }
  std::string_view employee_code() const { return tasks_[task_record::employee_code]; }
  std::string_view status_code() const { return tasks_[task_record::status_code]; }

  /// Each is looked up, and stays good until it is asked for again. A code that is not on file
  /// gives that file's not-found text.
  std::string_view description();
  std::string_view status_description();
  std::string_view employee_name();
  std::string_view client_name();
  std::string_view job_description();

  std::string due_ymd() const { return task_record::due_date.ymd_in(tasks_.record().text()); }

  /// Empty for a date that has not been filled in.
  std::string due_date_text() const { return date_text(task_record::due_date); }
  std::string in_date_text() const { return date_text(task_record::in_date); }
  std::string completed_date_text() const { return date_text(task_record::completed_date); }

  /// The overdue or the due-today text, unless the task is held or has a completion year.
  std::string_view due_indicator() const;

  double estimated_hours() const;
  double estimated_amount() const;

  bool is_held() const { return status_code() == report_hold_status_; }
  /// Whether its completion month is above zero.
  bool is_completed() const;

 private:
  std::string date_text(const DateFields& fields) const;

  TaskFile tasks_;
  BillingCategoryFile categories_;
  StatusCodeFile statuses_;
  ClientFile clients_;
  JobFile jobs_;
  EmployeeFile employees_;
  ControlFile control_;
  RememberedNames names_;

  DateOrder date_order_;
  std::string today_ymd_;
  std::string report_hold_status_ = "   ";
  std::string report_overdue_text_ = "<--------";
  std::string report_due_today_text_ = "<-";
};

}  // namespace havrel
