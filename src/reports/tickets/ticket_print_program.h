#pragma once

#include "masterfiles/data_files.h"
#include "reports/engine/report_program.h"
#include "reports/engine/selection.h"
#include "reports/tickets/ticket_printer.h"

namespace havrel {

/// KQPTICK: prints the job tickets of a range. In a run that the ticket program asked for, it
/// offers to delete each ticket once it is printed.
class TicketPrintProgram final : public ReportProgram {
 public:
  explicit TicketPrintProgram(Frame& frame);

 private:
  std::vector<DataFile*> report_files() override;
  bool parse_report_selection(std::string_view selection) override;
  void set_up_report_headings() override;
  void show_working_on() override;
  bool read_next_record() override;
  Verdict filter_report_record() override;
  void print_report_record() override;
  void print_page_header() override { printer_.print_ticket_page_header(); }
  void print_report_end() override;

  void ask_delete_printed_ticket();

  TicketFile tickets_;
  TicketPrinter printer_;
  Range range_;
  bool delete_after_printing_ = false;
  bool deletion_refused_ = false;
};

}  // namespace havrel
