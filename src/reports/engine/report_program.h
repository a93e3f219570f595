#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "frame/frame.h"
#include "frame/program.h"
#include "masterfiles/data_file.h"
#include "reports/engine/report_output.h"

namespace havrel {

/// What sets one report's run apart from another's.
struct ReportTraits {
  std::string_view screen_title;
  /// Where the selection names the output device.
  Field device;
  bool enlarges_handle_table = false;
  /// False if each group or ticket starts its own first page.
  bool first_page_before_reading = true;
};

/// The counters of one run.
struct ReportState {
  bool screen_output = false;
  bool terminated_by_operator = false;
  std::int64_t records_printed = 0;
  std::int64_t page_number = 0;
  int page_length = 60;
  int lines_per_record = 1;
  int lines_used = 0;
};

/// A report program: one driver, to which a report adds its hooks.
///
/// The driver parses the selection, opens the files and the output, and reads the main file along
/// its key path. For each record it polls the keys, filters, and prints, until the file ends, the
/// filter says so, or Esc is pressed. Then it prints the end, closes, and chooses the next program.
class ReportProgram : public Program {
 public:
  ReportProgram(Frame& frame, const ReportTraits& traits);

  std::string run() final;
  bool handle_program_error(const ProgramError& error) final;
  std::string shut_down_after_error() final;

 protected:
  enum class Verdict { selected, skipped, past_the_range };

  /// The data files, which the driver opens and closes; the main file is the first.
  virtual std::vector<DataFile*> report_files() = 0;

  /// Called first. Returns whether this is the report's default selection, after whose run on the
  /// printer the selection is cleared and the caller starts.
  virtual bool parse_report_selection(std::string_view selection) = 0;

  /// Called when the files and the output are open; the place to read the control record.
  virtual void set_up_report_headings() {}

  /// By default "WORKING ON" at row 10, column 36, in the normal colours.
  virtual void show_working_on();

  /// Whether the main file gave a record. By default its first, and its next.
  virtual bool read_first_record();
  virtual bool read_next_record();

  /// For every record read, also one at which Esc was seen; it shows the progress too.
  virtual Verdict filter_report_record() = 0;

  /// For each selected record. It sees to its own page breaks and counts `records_printed`.
  virtual void print_report_record() = 0;

  virtual void print_page_header() = 0;
  virtual void print_page_footer() { print_termination_message(); }
  virtual void print_report_end() { print_report_end_without_totals(); }

  /// The termination line, without a line end, if the operator pressed Esc.
  void print_termination_message();
  /// "     0 RECORDS PRINTED." if none were.
  void print_no_records_line();
  /// The report-end string, the eject string and a line end.
  void print_end_strings();
  /// The footer, `print_no_records_line` and `print_end_strings`.
  void print_report_end_without_totals();

  /// The eject string unless `page_number` is 0, and the page-start line; then counts the page.
  void start_page();

  /// The footer of this page and the header of the next.
  void break_page();

  Frame& frame() { return frame_; }
  ReportState& state() { return state_; }
  ReportOutput& out() { return out_; }

 private:
  void run_report_loop();
  void print_records();
  void poll_print_keys();
  void close_report_files();
  /// Whether the run printed the report's own default selection, which is then not kept.
  bool printed_default_selection() const;
  /// Leaves in the hand-over block what the next program needs of this run.
  void hand_on_selection();
  std::string choose_next_program() const;

  Frame& frame_;
  ReportTraits traits_;
  ReportState state_;
  ReportOutput out_;
  DataFile* main_file_ = nullptr;
  bool default_selection_ = false;
  int fatal_exit_count_ = 0;
};

}  // namespace havrel
