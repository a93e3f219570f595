#pragma once

#include <array>
#include <string>
#include <string_view>

#include "forms/field_hooks.h"
#include "frame/suite_screen.h"
#include "masterfiles/data_files.h"
#include "runtime/form.h"
#include "tasks/code_table.h"

namespace havrel {

/// The master files that a task's codes refer to, and the names shown beside those codes.
class TaskLookups {
 public:
  TaskLookups(FileGateway& files, SuiteScreen& screen, const Form& form);

  /// Opens the files, and reads the control record and the code tables.
  void open();
  void close();

  /// Shows the name beside the field, if it holds a code. False if that code is not on file.
  bool show_lookup(int field);

  LookupFile select_lookup_file(int field) const;

  CodeName category_name(std::string_view code) { return category_table_.find(code); }
  CodeName employee_name(std::string_view code);

  /// Of the department that was looked up last.
  std::string_view default_employee() const {
    return departments_[department_record::default_employee];
  }
  const std::string& new_task_status() const { return new_task_status_; }

 private:
  std::array<DataFile*, 7> master_files();
  void load_code_tables();
  CodeName name_of(int field);

  SuiteScreen& screen_;
  const Form& form_;
  BillingCategoryFile categories_;
  DepartmentFile departments_;
  ControlFile control_;
  StatusCodeFile status_codes_;
  ClientFile clients_;
  JobFile jobs_;
  EmployeeFile employees_;
  CodeTable category_table_{categories_, 500};
  CodeTable employee_table_{employees_, 200};
  std::string new_task_status_;
};

}  // namespace havrel
