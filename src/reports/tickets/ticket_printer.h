#pragma once

#include <string>
#include <vector>

#include "frame/handover_block.h"
#include "masterfiles/data_files.h"
#include "reports/engine/remembered_names.h"
#include "reports/engine/report_output.h"

namespace havrel {

/// Lays a job ticket out on paper: one page with the job's tasks down its right-hand side, and
/// further pages for the tasks that do not fit there.
class TicketPrinter {
 public:
  /// The printer's page start and eject come from `handover`; dates are printed in `date_order`.
  /// The names of the tasks' categories take up to `memory` bytes.
  TicketPrinter(FileGateway& files, const HandoverBlock& handover, DateOrder date_order,
                ReportOutput& out, std::size_t memory);

  /// The files that it reads, for the caller to open and close.
  std::vector<DataFile*> files() { return {&clients_, &jobs_, &tasks_, &categories_, &employees_}; }

  /// Fixes the date and time that all tickets of the run bear.
  void build_ticket_header_strings(const LocalTime& now);

  void print_ticket_page_header();
  void print_ticket(const Record& ticket);

 private:
  void look_up_ticket_references(const Record& ticket);
  void print_ticket_left_column(const Record& ticket);
  void print_publication_table(const Record& ticket);
  void print_production_specs(const Record& ticket);
  void print_department_notes(const Record& ticket);
  void print_additional_tasks();

  void find_first_job_task(const Record& ticket);
  void read_next_job_task();
  /// Finishes the line in hand with the job's next task, if one is left.
  void print_task_column_entry();

  std::string ticket_date_text(const Date& date) const;

  ReportOutput& out_;
  const HandoverBlock& handover_;
  DateOrder date_order_;
  ClientFile clients_;
  JobFile jobs_;
  TaskFile tasks_;
  BillingCategoryFile categories_;
  EmployeeFile employees_;
  RememberedNames category_names_;

  std::string title_line_;
  std::string client_job_;
  bool job_tasks_done_ = true;
  std::size_t task_line_count_ = 0;
};

}  // namespace havrel
