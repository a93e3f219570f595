#pragma once

#include <string>

#include "masterfiles/data_files.h"
#include "reports/engine/report_program.h"
#include "reports/engine/selection.h"

namespace havrel {

/// KQFTASK: deletes the tasks and tickets of a range of jobs, and lists the tasks deleted.
///
/// A task's delete stays only once its line is written, and on disk where the listing is a file;
/// a line that cannot be written undoes the delete. So a deleted task is always listed, and only a
/// kill or a power cut can leave one task listed that is still on file. A hang-up or a request to
/// terminate that comes between the delete and the line waits for both.
class PurgeProgram final : public ReportProgram {
 public:
  explicit PurgeProgram(Frame& frame);

 private:
  std::vector<DataFile*> report_files() override { return {&tasks_, &tickets_, &jobs_}; }
  bool parse_report_selection(std::string_view selection) override;
  void set_up_report_headings() override;
  void show_working_on() override;
  bool read_next_record() override;
  Verdict filter_report_record() override;
  void print_report_record() override;
  void print_page_header() override;
  void print_report_end() override;

  void load_job_of_task();
  /// False if another station's change came between reading and deleting.
  bool delete_job_ticket();
  bool delete_job_tasks();
  /// False if another station's change came between reading the task and deleting it.
  bool delete_and_list_task();
  void print_deleted_task_line();

  TaskFile tasks_;
  TicketFile tickets_;
  JobFile jobs_;

  Range range_;
  bool only_completed_tasks_ = false;
  bool only_completed_jobs_ = false;
  bool only_closed_jobs_ = false;
  LocalTime run_time_;

  /// The client and job of the task in hand, and whether that job is completed or not on file.
  std::string purge_key_;
  bool job_finished_ = false;
  /// The task in the buffer has yet to be filtered.
  bool skip_next_read_ = false;
};

}  // namespace havrel
