#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "masterfiles/data_files.h"
#include "reports/lists/list_program.h"

namespace havrel {

/// A row for each job, and a column for each report category of the control record, that shows
/// where the job's task of that category stands. The keys are polled only between clients.
class JobSpreadsheet final : public ListProgram {
 public:
  explicit JobSpreadsheet(Frame& frame);

 private:
  struct Column {
    std::string category_code;
    std::string category_name;
  };

  std::vector<DataFile*> report_files() override;
  bool parse_report_selection(std::string_view selection) override;
  void set_up_report_headings() override;
  void show_working_on() override;
  bool read_first_record() override { return jobs_.read_from(client_jobs_.from); }
  bool read_next_record() override;
  Verdict filter_report_record() override;
  /// Prints the job and all that follow it for the same client.
  void print_report_record() override;
  void print_page_footer() override;

  void load_spreadsheet_categories();
  void show_job_progress();
  bool is_job_left_out() const;
  void print_client_line(std::string_view client_line);
  void print_job_row();
  std::string job_date_text(const DateFields& date);
  /// A cell for each column: where the job's task of that category stands.
  std::vector<std::string> job_cells();
  std::string task_cell();
  void print_category_legend();

  JobFile jobs_;
  BillingCategoryFile categories_;
  ClientFile clients_;
  TaskFile tasks_;
  ControlFile control_;

  Range client_jobs_;
  bool with_legend_ = false;
  bool with_completed_jobs_ = false;
  char date_separator_ = '/';
  std::vector<Column> columns_;
  std::string hold_status_;
  /// The job that ended a client's rows has been read, and not yet been filtered.
  bool next_job_in_hand_ = false;
  /// The tasks are read once in key order as the jobs go by: whether one has been read, and
  /// whether the one read last is still to be taken.
  bool tasks_started_ = false;
  bool task_in_hand_ = false;
};

}  // namespace havrel
