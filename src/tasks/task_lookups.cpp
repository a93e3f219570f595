/*
 * Leads from a form field to its master file, and from the code in the field to the name printed
 * beside it. Opening comes first, as it also loads billing categories and employees into memory;
 * their names then come from those tables, while clients, jobs, departments and status codes are
 * read from file at each lookup. That read leaves the department's record in place for
 * default_employee.
 */
#include "tasks/task_lookups.h"

#include "runtime/decoration.h"
#include "runtime/text.h"
#include "tasks/task_form.h"

namespace havrel {
namespace {

constexpr int lookup_text_column = 27;
constexpr std::size_t job_text_length = 30;

// Null means that the field holds no code to look up, which show_lookup takes as nothing to
// refuse.
const FileDefinition* master_file_of(int field) {
  switch (field) {
    case task_field::client:
      return &client_record::file;
    case task_field::job:
      return &job_record::file;
    case task_field::task:
      return &billing_category_record::file;
    case task_field::department:
      return &department_record::file;
    case task_field::employee:
      return &employee_record::file;
    case task_field::status:
      return &status_code_record::file;
    default:
      return nullptr;
  }
}

/// Other modules may leave a status that was never filled in as zero bytes.
bool is_unset_status(int field, std::string_view value) {
  return field == task_field::status && value.find_first_not_of('\0') == std::string_view::npos;
}

}  // namespace

TaskLookups::TaskLookups(FileGateway& files, SuiteScreen& screen, const Form& form)
    : screen_(screen),
      form_(form),
      categories_(files),
      departments_(files),
      control_(files),
      status_codes_(files),
      clients_(files),
      jobs_(files),
      employees_(files) {}

// Opening and closing both run through this list, so a file added here gets both.
std::array<DataFile*, 7> TaskLookups::master_files() {
  return {&categories_, &departments_, &control_, &status_codes_, &clients_, &jobs_, &employees_};
}

void TaskLookups::open() {
  for (DataFile* file : master_files()) file->open();
  // Without a control record, or with zero bytes in its status, new_task_status_ keeps its value,
  // and new tasks are never offered a status of zero bytes.
  if (control_.read(file_op_read_first)) {
    const std::string_view status = control_[control_record::initial_status];
    if (status.find('\0') == std::string_view::npos) new_task_status_ = status;
  }
  load_code_tables();
}

void TaskLookups::close() {
  for (DataFile* file : master_files()) file->close();
}

void TaskLookups::load_code_tables() {
  screen_.clear_screen_with_header();
  screen_.show_row_message(message_row, "*** Reading Billing Categories/Employees ***");
  // Puts the message on the screen before the two loads, which may take a while.
  screen_.refresh();
  category_table_.load();
  employee_table_.load();
  blank_row(screen_, message_row);
}

bool TaskLookups::show_lookup(int field) {
  const FileDefinition* file = master_file_of(field);
  if (file == nullptr) return true;

  const std::string_view value = form_.value(field);
  // A blank code is not looked up, but its empty name is still printed, which wipes the name left
  // by the task before.
  const CodeName name =
      is_blank(value) || is_unset_status(field, value) ? CodeName{} : name_of(field);
  // The name is fitted to a fixed width so that a short one covers all of a longer one. Jobs have
  // a width of their own, 30.
  const std::size_t width = field == task_field::job ? job_text_length : file->name_field.width;
  screen_.set_normal_colour();
  screen_.print_at({form_[field].row, lookup_text_column}, fitted(name.text, width));
  return name.found;
}

CodeName TaskLookups::name_of(int field) {
  const std::string_view code = form_.value(field);
  switch (field) {
    case task_field::client:
      return read_code_name(clients_, code);
    case task_field::job:
      // Jobs are keyed by client and job together, so the job number alone would not find the
      // record. The key is taken from the form's record, where the two lie side by side.
      return read_code_name(jobs_, form_.record()[task_record::client_job]);
    case task_field::task:
      return category_name(code);
    case task_field::department:
      return read_code_name(departments_, code);
    case task_field::employee:
      return employee_name(code);
    default:
      return read_code_name(status_codes_, code);
  }
}

CodeName TaskLookups::employee_name(std::string_view code) {
  // The code for nobody is answered here, without asking the table, so a task can be left
  // unassigned.
  if (code != employee_record::unassigned) return employee_table_.find(code);
  return {fitted("Unassigned", employee_record::employee_name.width)};
}

LookupFile TaskLookups::select_lookup_file(int field) const {
  LookupFile lookup{master_file_of(field)};
  // Limits the choice of jobs to those of the client already in the form.
  if (field == task_field::job) lookup.key_prefix = form_.value(task_field::client);
  return lookup;
}

}  // namespace havrel
