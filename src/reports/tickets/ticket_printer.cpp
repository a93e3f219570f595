/*
 * Prints a ticket from top to bottom, a line at a time, with the job's tasks beside the first
 * block and on further pages if they do not fit. The reference files are looked up first, and
 * their records stay in the buffers for the left column to use. The task file works as a cursor:
 * it always holds the next task to print, or job_tasks_done_ is true. The left column and the
 * additional pages both draw on that cursor, so the second goes on where the first stopped.
 */
#include "reports/tickets/ticket_printer.h"

#include <array>

#include "masterfiles/client_job_text.h"
#include "reports/engine/page_heading.h"
#include "runtime/print_mask.h"
#include "runtime/text.h"

namespace havrel {
namespace {

constexpr std::string_view margin = "     ";
constexpr std::size_t remarks_column = 78;
constexpr std::size_t task_column = 93;
constexpr std::size_t follow_up_head_column = 101;
// This is also the number of lines in the left column, since each of those lines ends with one
// task entry.
constexpr std::size_t tasks_on_first_page = 14;
constexpr int tasks_on_additional_page = 50;

const PrintMask department_label(R"(  \             \)");

template <typename... Texts>
std::string indented(const Texts&... texts) {
  std::string line(margin);
  (line.append(texts), ...);
  return line;
}

std::string dash_line() { return indented(std::string(122, '-')); }

}  // namespace

TicketPrinter::TicketPrinter(FileGateway& files, const HandoverBlock& handover,
                             DateOrder date_order, ReportOutput& out, std::size_t memory)
    : out_(out),
      handover_(handover),
      date_order_(date_order),
      clients_(files),
      jobs_(files),
      tasks_(files, task_key_job),
      categories_(files),
      employees_(files),
      category_names_(memory) {}

void TicketPrinter::build_ticket_header_strings(const LocalTime& now) {
  title_line_ = indented(run_date_text(now), "  ", run_clock_text(now), blanks(40), "JOB TICKET");
}

void TicketPrinter::print_ticket_page_header() {
  out_.print_printer_line(handover_.printer_page_start);
  for (int line = 0; line < 5; ++line) out_.print_line(" ");
  out_.print_line(title_line_);
  out_.print_line(" ");
  out_.advance_to_column(task_column);
  out_.print_line("Task                Due");
  out_.print_line(dash_line());
}

// The look-ups and the first task must come before the left column, which prints from both. The
// sections between the left column and the additional tasks leave the task file alone, because its
// position tells print_additional_tasks where to go on.
void TicketPrinter::print_ticket(const Record& ticket) {
  print_ticket_page_header();
  look_up_ticket_references(ticket);
  find_first_job_task(ticket);
  print_ticket_left_column(ticket);
  print_publication_table(ticket);
  print_production_specs(ticket);
  print_department_notes(ticket);
  print_additional_tasks();
  out_.print_printer_line(handover_.printer_eject);
}

void TicketPrinter::look_up_ticket_references(const Record& ticket) {
  employees_.look_up(ticket[ticket_record::account_executive]);
  clients_.look_up(ticket[ticket_record::client_code]);
  jobs_.look_up(ticket[ticket_record::client_job]);
}

void TicketPrinter::print_ticket_left_column(const Record& ticket) {
  using namespace ticket_record;
  const std::array<std::string, tasks_on_first_page> lines{
      indented("Client code/name   ", ticket[client_code], "  ",
               clients_[client_record::client_name]),
      "",
      indented("Job #           ", ticket[job_number]),
      indented("Opened          ", ticket_date_text(jobs_[job_record::opened_date])),
      indented("Due by          ", ticket_date_text(ticket[due_date])),
      indented("Completed       ", ticket_date_text(jobs_[job_record::completed_date])),
      indented("Ordered by      ", ticket[ordered_by]),
      indented("Description     ", jobs_[job_record::job_description]),
      "",
      indented("Account Exec.   ", ticket[account_executive], "  ",
               employees_[employee_record::employee_name]),
      indented("Accepted by     ", ticket[accepted_by]),
      indented("Client P.O. #   ", jobs_[job_record::client_po_number]),
      indented("Client budget $ ", PrintMask("##,###,###")(numeric_value(ticket[client_budget]))),
      indented("Status          ", words_of_status(ticket[ticket_status]).on_ticket),
  };
  // The left-hand text is printed without ending its line; the task entry ends it, even when no
  // task is left. A line ended here as well would push the tasks out of step with the text.
  for (const std::string& line : lines) {
    out_.print(line);
    print_task_column_entry();
  }
  out_.print_line(dash_line());
}

void TicketPrinter::print_publication_table(const Record& ticket) {
  out_.print_line(indented(
      "PUBLICATION/STATION            ISSUE/DATES     CLOSE        UNIT/LENGTH  PLATE SIZE",
      " TRIM SIZE HOW PRINT TERMS OTHER"));
  out_.print_line(dash_line());
  for (int k = 1; k <= ticket_record::insertion_lines; ++k) {
    // The first part of a line follows the margin, and the later ones follow a single space.
    std::string_view gap = margin;
    for (const Field& part : ticket_record::insertion_line(k)) {
      out_.print(gap);
      out_.print(ticket[part]);
      gap = " ";
    }
    out_.print_line();
  }
  out_.print_line(dash_line());
}

void TicketPrinter::print_production_specs(const Record& ticket) {
  using namespace ticket_record;
  out_.print(indented("Quantity       ", ticket[quantity]));
  out_.advance_to_column(follow_up_head_column);
  out_.print_line("FOLLOW UP");
  out_.print_line(indented("Page size      ", ticket[page_size]));

  // The array is as long as the list of follow-ups, because the loop below prints one of each on a
  // line. Fields are numbered from 1 and the array from 0, hence k - 1.
  const std::array<std::string, follow_up_lines> beside_follow_ups{
      indented("# pages        ", ticket[page_count]),
      indented("Print process  ", ticket[print_process]),
      indented("Cover stock    ", ticket[cover_stock], "  # colors  ", ticket[cover_colors]),
      indented("Inside stock   ", ticket[inside_stock], "  # colors  ", ticket[inside_colors]),
      indented("Punch          ", ticket[punch]),
      indented("Bind           ", ticket[ticket_record::bind]),
  };
  for (int k = 1; k <= follow_up_lines; ++k) {
    out_.print(beside_follow_ups[k - 1]);
    out_.advance_to_column(remarks_column);
    out_.print_line(ticket[follow_up(k)]);
  }

  out_.print_line(indented("Imprint        ", ticket[imprint]));
  out_.print_line(indented("Form #         ", ticket[form_number]));
  out_.print_line(indented("Other          ", ticket[spec_other]));
  out_.print_line(dash_line());
}

void TicketPrinter::print_department_notes(const Record& ticket) {
  using namespace ticket_record;
  out_.advance_to_column(remarks_column);
  out_.print_line("NOTES:");
  for (int k = 1; k <= department_notes; ++k) {
    const DepartmentNote note = department_note(k);
    out_.print(indented(ticket[note.flag], department_label(department_names[k - 1]),
                        ticket[note.instructions]));
    // The notes run down beside the departments, so they are printed only while this loop lasts:
    // note_lines must not exceed department_notes.
    if (k <= note_lines) {
      out_.advance_to_column(remarks_column);
      out_.print(ticket[notes(k)]);
    }
    out_.print_line();
  }
}

// Prints nothing if the first page took all the tasks. With 70 tasks, 14 stand on the first page,
// 50 on the next and 6 on a third; with exactly 14, the read after the last one has already set
// job_tasks_done_ and no page is added.
void TicketPrinter::print_additional_tasks() {
  while (!job_tasks_done_) {
    // This ejects the page before. The last page is left to the eject at the end of print_ticket,
    // so each page is ejected once.
    out_.print_printer_line(handover_.printer_eject);
    print_ticket_page_header();
    out_.print_line(indented("Additional tasks for ", client_job_text(client_job_)));
    for (int line = 0; line < tasks_on_additional_page && !job_tasks_done_; ++line) {
      print_task_column_entry();
    }
  }
}

// Starts the task cursor for a new ticket. The record found may belong to another job if this one
// has no tasks, so its key is compared too, but only after a read that succeeded. The job's key is
// kept for the later reads and for the heading of additional pages.
void TicketPrinter::find_first_job_task(const Record& ticket) {
  client_job_ = ticket[ticket_record::client_job];
  task_line_count_ = 0;
  job_tasks_done_ =
      !tasks_.read_from(client_job_) || tasks_[task_record::client_job] != client_job_;
}

void TicketPrinter::read_next_job_task() {
  job_tasks_done_ =
      !tasks_.read(file_op_read_next) || tasks_[task_record::client_job] != client_job_;
}

void TicketPrinter::print_task_column_entry() {
  if (job_tasks_done_) {
    out_.print_line(" ");
    return;
  }
  const std::string_view category =
      category_names_.name_of(categories_, tasks_[task_record::task_code]);
  out_.advance_to_column(task_column);
  // A longer name is cut at 16 characters to leave room for the date.
  out_.print(category.substr(0, 16));
  out_.print("  " + ticket_date_text(tasks_[task_record::due_date]));

  // The next task is read before this line is ended, because the mark depends on whether another
  // follows. The read replaces the task in the buffer, so its name and due date must be printed by
  // now.
  read_next_job_task();
  // The star tells the reader that the list goes on overleaf: with 15 tasks the 14th line bears
  // it, with 14 none does. The count runs on over additional pages, so it equals 14 only once for
  // each ticket.
  const bool continued = ++task_line_count_ == tasks_on_first_page && !job_tasks_done_;
  out_.print(continued ? "*" : " ");
  out_.print_line(" _______");
}

std::string TicketPrinter::ticket_date_text(const Date& date) const {
  return display_date(date, date_order_, '/');
}

}  // namespace havrel
