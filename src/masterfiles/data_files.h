/*
 * Binds the record layouts to DataFile: a class here hands its file's definition to the base and,
 * where the file needs it, the absent flag, a starting key path or a text for failed reads by key.
 * Requests run through DataFile::access, which asks for not_found_text only after such a read has
 * failed. A class that gives no text of its own leaves the name field alone.
 */
#pragma once

#include <array>

#include "masterfiles/client_records.h"
#include "masterfiles/code_records.h"
#include "masterfiles/control_record.h"
#include "masterfiles/data_file.h"
#include "masterfiles/task_record.h"
#include "masterfiles/ticket_record.h"

/// The access routines of the ten data files.
namespace havrel {

inline constexpr std::array all_data_files{
    &department_record::file, &control_record::file,     &employee_record::file,
    &task_record::file,       &status_code_record::file, &billing_category_record::file,
    &job_record::file,        &client_record::file,      &ticket_record::file,
    &estimate_record::file};

inline constexpr std::string_view not_in_file = "*** Not in file ***";

class DepartmentFile final : public DataFile {
 public:
  explicit DepartmentFile(FileGateway& files) : DataFile(files, department_record::file) {}

 private:
  std::string_view not_found_text() const override { return not_in_file; }
};

class ControlFile final : public DataFile {
 public:
  explicit ControlFile(FileGateway& files)
      : DataFile(files, control_record::file, files.options().module_files_absent) {}

  // The key is stamped in before each request, so callers need not supply it. A look-up through
  // put_key blanks the whole record, key byte included, and this sets it again before the gateway
  // gets the request.
  FileStatus access(FileOp function_code) override {
    record().set(control_record::record_key, control_record::only_key);
    return DataFile::access(function_code);
  }
};

class EmployeeFile final : public DataFile {
 public:
  explicit EmployeeFile(FileGateway& files) : DataFile(files, employee_record::file) {}

 private:
  // Asked after the failed read, when the buffer holds the code that was looked up. The code
  // itself therefore tells the mark for nobody from an employee who is missing from the file.
  std::string_view not_found_text() const override {
    return record()[employee_record::employee_code] == employee_record::unassigned
               ? "* Not Assigned  *"
               : "* Not in Employee file *";
  }
};

class TaskFile final : public DataFile {
 public:
  explicit TaskFile(FileGateway& files, TaskKey key = task_key_primary)
      : DataFile(files, task_record::file, files.options().module_files_absent) {
    // The base constructor has already made the request, so its key number can be set here. The
    // enumerator's value is the index into task_record::key_paths: task_key_due_date is 3, which
    // picks by_due_date.
    use_key_path(static_cast<int>(key));
  }
};

class StatusCodeFile final : public DataFile {
 public:
  explicit StatusCodeFile(FileGateway& files) : DataFile(files, status_code_record::file) {}

 private:
  std::string_view not_found_text() const override { return not_in_file; }
};

class BillingCategoryFile final : public DataFile {
 public:
  explicit BillingCategoryFile(FileGateway& files)
      : DataFile(files, billing_category_record::file) {}

 private:
  std::string_view not_found_text() const override { return "** Not a billing category"; }
};

class JobFile final : public DataFile {
 public:
  explicit JobFile(FileGateway& files) : DataFile(files, job_record::file) {}

 private:
  std::string_view not_found_text() const override { return "*** Not in Job file ***"; }
};

class ClientFile final : public DataFile {
 public:
  explicit ClientFile(FileGateway& files) : DataFile(files, client_record::file) {}

 private:
  std::string_view not_found_text() const override { return not_in_file; }
};

class TicketFile final : public DataFile {
 public:
  explicit TicketFile(FileGateway& files)
      : DataFile(files, ticket_record::file, files.options().module_files_absent) {}
};

class EstimateFile final : public DataFile {
 public:
  explicit EstimateFile(FileGateway& files)
      : DataFile(files, estimate_record::file, files.options().estimate_file_absent()) {
    use_key_path(estimate_record::key_job);
  }
};

}  // namespace havrel
