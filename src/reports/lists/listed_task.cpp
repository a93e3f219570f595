/*
 * Turns the task in hand into the texts and numbers that a list prints. Plain fields come straight
 * from the task record, while names are looked up by code in the other files through one shared
 * memory of names. The control record should be read before tasks are judged, because the held
 * test and the due indicator use its values.
 */
#include "reports/lists/listed_task.h"

#include "runtime/text.h"

namespace havrel {

ListedTask::ListedTask(FileGateway& files, DateOrder date_order, const Date& today, TaskKey order,
                       std::size_t memory)
    : tasks_(files, order),
      categories_(files),
      statuses_(files),
      clients_(files),
      jobs_(files),
      employees_(files),
      control_(files),
      names_(memory),
      date_order_(date_order),
      today_ymd_(today.ymd_text()) {}

std::vector<DataFile*> ListedTask::files() {
  return {&tasks_, &categories_, &statuses_, &clients_, &jobs_, &employees_, &control_};
}

void ListedTask::read_report_control() {
  // Without a control record the hold status and indicator texts keep the defaults of their
  // declarations.
  if (!control_.read(file_op_read_first)) return;
  report_hold_status_ = control_[control_record::hold_status];
  report_overdue_text_ = control_[control_record::overdue_text];
  report_due_today_text_ = control_[control_record::due_today_text];
}

std::string_view ListedTask::description() { return names_.name_of(categories_, task_code()); }

std::string_view ListedTask::status_description() {
  // A blank status is not looked up, so its column stays empty and does not show a not-found text.
  return is_blank(status_code()) ? "" : names_.name_of(statuses_, status_code());
}

std::string_view ListedTask::employee_name() {
  if (employee_code() == employee_record::unassigned) return "Unassigned";
  return names_.name_of(employees_, employee_code());
}

std::string_view ListedTask::client_name() { return names_.name_of(clients_, client_code()); }

std::string_view ListedTask::job_description() { return names_.name_of(jobs_, client_job()); }

std::string_view ListedTask::due_indicator() const {
  if (is_held() || !is_blank(tasks_[task_record::completed_year])) return "";
  const std::string due = due_ymd();
  // Both texts run year, month, day, so comparing them as strings puts the dates in order: a day
  // in June sorts before one in July of the same year.
  if (due > today_ymd_) return "";
  return due == today_ymd_ ? report_due_today_text_ : report_overdue_text_;
}

double ListedTask::estimated_hours() const {
  return numeric_value(tasks_[task_record::estimated_hours]);
}

double ListedTask::estimated_amount() const {
  return numeric_value(tasks_[task_record::estimated_amount]);
}

bool ListedTask::is_completed() const {
  return numeric_value(tasks_[task_record::completed_month]) > 0;
}

std::string ListedTask::date_text(const DateFields& fields) const {
  const std::string_view record = tasks_.record().text();
  // The part that is shown first decides whether the date counts as filled in: the day when days
  // come first, otherwise the month.
  const Field& first = date_order_ == DateOrder::day_first ? fields.day : fields.month;
  if (is_blank(first.in(record))) return "";
  return display_date(fields.month.in(record), fields.day.in(record), fields.year.in(record),
                      date_order_);
}

}  // namespace havrel
