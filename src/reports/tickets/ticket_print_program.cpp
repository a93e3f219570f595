/*
 * Prints one ticket for each record in the chosen range and, in a run whose handover mode asks for
 * it, offers to delete the ticket afterwards. The selection sets the range and that mode; then
 * each ticket read is filtered by its key and, if selected, printed, made durable and asked about.
 * A refused delete is remembered in deletion_refused_, which makes the next read fetch the same
 * key again instead of moving on.
 */
#include "reports/tickets/ticket_print_program.h"

#include <utility>

#include "masterfiles/client_job_text.h"

namespace havrel {
namespace {

constexpr int question_row = 14;

/// Asks at the cursor. Y and N change the answer shown, which is N at first, and Enter takes it.
bool ask_yes_no(Console& screen) {
  // Keys typed ahead are dropped, so that an early Y and Enter cannot answer a question not yet
  // seen.
  screen.flush_keyboard();
  screen.print(" ( Y/N ) ");
  const Position place = screen.cursor();
  for (char answer = 'N';;) {
    screen.print_at(place, std::string(1, answer));
    screen.move_cursor(place);
    screen.show_cursor(true);
    const Key key = screen.wait_any_key();
    screen.show_cursor(false);
    if (key == enter_key) return answer == 'Y';
    if (const char choice = upper_case(key.character); choice == 'Y' || choice == 'N') {
      answer = choice;
    } else {
      screen.beep();
    }
  }
}

}  // namespace

// print_ticket heads the first page of each ticket itself, so no page is headed before the
// reading.
TicketPrintProgram::TicketPrintProgram(Frame& frame)
    : ReportProgram(frame, {.screen_title = "Print Job Tickets",
                            .device = ticket_print_selection::device,
                            .first_page_before_reading = false}),
      tickets_(frame.files),
      printer_(frame.files, frame.handover, frame.options.date_order, out(),
               memory_to_remember(frame.machine.process)) {}

std::vector<DataFile*> TicketPrintProgram::report_files() {
  std::vector<DataFile*> files = printer_.files();
  files.insert(files.begin(), &tickets_);
  return files;
}

bool TicketPrintProgram::parse_report_selection(std::string_view selection) {
  // Taking the mode also empties it, so that the next reader of the handover block does not find
  // it.
  delete_after_printing_ = std::exchange(frame().handover.special_mode, "") == "special2";
  range_ = range_in(selection, ticket_print_selection::client_jobs);
  return ticket_print_selection::default_text.stands_in(selection);
}

void TicketPrintProgram::set_up_report_headings() {
  printer_.build_ticket_header_strings(frame().machine.clock.now());
}

void TicketPrintProgram::show_working_on() {
  frame().screen.set_normal_colour();
  frame().screen.print_at({10, 35}, "WORKING  ON");
}

bool TicketPrintProgram::read_next_record() {
  // A ticket that another station changed since it was printed comes again, as it now stands.
  return tickets_.read(std::exchange(deletion_refused_, false) ? file_op_read_from_key
                                                               : file_op_read_next);
}

ReportProgram::Verdict TicketPrintProgram::filter_report_record() {
  const std::string_view key = tickets_[ticket_record::client_job];
  frame().screen.print_at({12, 36}, client_job_text(key));
  // Reading goes on in key order, so after one key past the range no later one can be in it.
  if (key > range_.thru) return Verdict::past_the_range;
  return key < range_.from ? Verdict::skipped : Verdict::selected;
}

void TicketPrintProgram::print_report_record() {
  printer_.print_ticket(tickets_.record());
  // A ticket read again after a refused delete is printed and counted a second time.
  ++state().records_printed;
  if (!delete_after_printing_) return;
  // A ticket is deleted only once its printout would outlast a power cut.
  out().make_durable();
  ask_delete_printed_ticket();
}

void TicketPrintProgram::ask_delete_printed_ticket() {
  SuiteScreen& screen = frame().screen;
  screen.set_normal_colour();
  screen.print_at(
      {question_row, 20},
      "Delete printed ticket " + client_job_text(tickets_[ticket_record::client_job]) + " ?");
  const bool wanted = ask_yes_no(screen);
  screen.print_at({question_row, 1}, blanks(79));
  // Any status but ok counts as a refusal. After an N the flag stays false, and the next read
  // moves on.
  if (wanted) deletion_refused_ = tickets_.access(file_op_delete) != file_status_ok;
}

void TicketPrintProgram::print_report_end() {
  print_termination_message();
  print_no_records_line();
  out().print_printer_line(frame().handover.printer_report_end);
}

}  // namespace havrel
