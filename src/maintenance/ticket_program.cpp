/*
 * Checks job tickets as they are keyed and fills in what other files already know. A field check
 * first looks up the value and shows what belongs to it, then copies data from the job and its
 * estimate into the ticket and closes the fields so filled. Client comes before job and job before
 * executive, because each of these steps uses what the one before has left in the ticket or in a
 * file's record. Tickets about to be saved widen the range that may be printed at the end.
 */
#include "maintenance/ticket_program.h"

#include "maintenance/ticket_form.h"
#include "runtime/text.h"

namespace havrel {
namespace {

// Worked out from the record's layout at compile time, so these follow when a field moves. The
// client is field 1, the job 2 and the status 10.
constexpr int client_field = ticket_field(ticket_record::client_code);
constexpr int job_field = ticket_field(ticket_record::job_number);
constexpr int due_month_field = ticket_field(ticket_record::due_month);
constexpr int due_day_field = ticket_field(ticket_record::due_day);
constexpr int due_year_field = ticket_field(ticket_record::due_year);
constexpr int executive_field = ticket_field(ticket_record::account_executive);
constexpr int accepted_by_field = ticket_field(ticket_record::accepted_by);
constexpr int budget_field = ticket_field(ticket_record::client_budget);
constexpr int status_field = ticket_field(ticket_record::ticket_status);

}  // namespace

TicketProgram::TicketProgram(Frame& frame)
    : EntryProgram(frame, "KQDTICK", ticket_form()),
      screen_(frame.screen),
      options_(frame.options),
      printing_(frame.handover),
      tickets_(frame.files),
      estimates_(frame.files),
      clients_(frame.files),
      jobs_(frame.files),
      employees_(frame.files) {}

HookAnswer TicketProgram::init_entry_program() {
  printing_.take_special_mode();
  return hook_accept;
}

// Opening and closing share this list, so the two cannot drift apart. The estimate file is left
// alone when estimating is not installed, and take_budget_due_from_estimate makes the same test
// before it reads.
void TicketProgram::access_program_files(FileOp function_code) {
  tickets_.access(function_code);
  if (options_.estimating_installed()) estimates_.access(function_code);
  clients_.access(function_code);
  jobs_.access(function_code);
  employees_.access(function_code);
}

std::optional<std::string> TicketProgram::finish_entry_program() {
  return printing_.start_ticket_printing();
}

// Serves both adding and rewriting, whatever the write phase. Noting the same ticket twice does no
// harm, as its key then lies within the range already.
HookAnswer TicketProgram::note_for_printing() {
  printing_.widen_print_range(tickets_[ticket_record::client_job]);
  return hook_accept;
}

HookAnswer TicketProgram::prepare_search_entry() {
  // What the ticket before took from its job, its estimate or a flag can still be searched for.
  form().restore_defined_fields();
  return hook_accept;
}

LookupFile TicketProgram::select_lookup_file(int field) {
  if (field == client_field) return {&client_record::file};
  // The client code goes along because a job's key begins with it.
  if (field == job_field) return {&job_record::file, std::string(form().value(client_field))};
  if (field == executive_field) return {&employee_record::file};
  return {};
}

HookAnswer TicketProgram::check_ticket_field(int field) {
  // This has to come first: it reads the job into jobs_, from which the executive is then taken. A
  // refused value leaves before anything is filled in or closed.
  if (!show_ticket_field_lookups(field)) return hook_reject;
  if (field == job_field) {
    take_executive_from_job();
    take_budget_due_from_estimate();
  }
  protect_department_note(field);
  return hook_accept;
}

// The copy is made even if the job names no executive. The blank then replaces whatever the field
// held, and the field is opened for keying.
void TicketProgram::take_executive_from_job() {
  fill_in(executive_field, jobs_[job_record::account_executive]);
  // Keyed as text: employee codes may hold letters, and a code of digits is still zero filled.
  protect_if(!is_blank(form().value(executive_field)), executive_field, EntryType::text);
}

// Without an estimate the four fields keep their values and are open for keying. With one, the
// budget and the date are closed separately: an estimate that has a budget but a blank due year
// closes the budget and leaves month, day and year open.
void TicketProgram::take_budget_due_from_estimate() {
  const bool found =
      options_.estimating_installed() && estimates_.look_up(tickets_[ticket_record::client_job]);
  if (found) {
    fill_in(budget_field, estimates_[estimate_record::estimate_budget]);
    fill_in(due_month_field, estimates_[estimate_record::due_month]);
    fill_in(due_day_field, estimates_[estimate_record::due_day]);
    fill_in(due_year_field, estimates_[estimate_record::due_year]);
  }
  protect_if(found && !is_blank(form().value(budget_field)), budget_field, EntryType::number);

  // The year answers for the whole date, so its three parts are opened or closed together.
  const bool has_due_date = found && !is_blank(form().value(due_year_field));
  protect_if(has_due_date, due_month_field, EntryType::month);
  protect_if(has_due_date, due_day_field, EntryType::day);
  protect_if(has_due_date, due_year_field, EntryType::year);
}

// Does nothing unless the field is the flag of a note. N closes the instructions beside it and
// another value opens them; text already in them is not cleared.
void TicketProgram::protect_department_note(int field) {
  for (int k = 1; k <= ticket_record::department_notes; ++k) {
    const auto [flag, instructions] = ticket_record::department_note(k);
    if (form()[field].record_field != flag) continue;
    protect_if(tickets_[flag] == "N", ticket_field(instructions), EntryType::text);
  }
}

bool TicketProgram::show_ticket_field_lookups(int field) {
  if (field == client_field) return check_ticket_client();
  if (field == job_field) return check_ticket_job();
  if (field == executive_field) return check_ticket_executive();
  if (field == status_field) {
    const std::string_view word = ticket_record::words_of_status(form().value(field)).on_screen;
    // The blanks cover what is left of a longer word shown before.
    show_beside(field, std::string(word) + blanks(20));
  }
  return true;
}

bool TicketProgram::check_ticket_client() {
  const std::string_view code = form().value(client_field);
  // Blanked first, so that a blank code shows an empty name and not that of the client read
  // before.
  clients_.record().blank();
  const bool acceptable = is_blank(code) || clients_.look_up(code);
  show_beside(client_field, clients_[client_record::client_name]);
  return acceptable;
}

bool TicketProgram::check_ticket_job() {
  constexpr std::size_t description_shown = 25;
  jobs_.record().blank();
  // The key is read from the ticket record, where client code and job number stand together, so
  // the client must have been entered by now.
  const bool acceptable =
      is_blank(form().value(job_field)) || jobs_.look_up(tickets_[ticket_record::client_job]);
  show_beside(job_field, jobs_[job_record::job_description].substr(0, description_shown));
  show_job_dates();
  return acceptable;
}

bool TicketProgram::check_ticket_executive() {
  const std::string_view code = form().value(executive_field);
  employees_.record().blank();
  // A blank code does not count as found, so it cannot fill in the name of who accepted the job. A
  // name already keyed there is kept as well.
  const bool found = !is_blank(code) && employees_.look_up(code);
  const std::string_view name = employees_[employee_record::employee_name];
  show_beside(executive_field, name);
  if (found && is_blank(form().value(accepted_by_field))) fill_in(accepted_by_field, name);

  // The operator cannot put right what came from the job.
  return found || is_blank(code) || !is_enterable(form()[executive_field].entry_type);
}

void TicketProgram::show_job_dates() {
  const auto date = [&](const DateFields& fields) {
    return display_date(jobs_[fields], options_.date_order, '/');
  };
  const FormField& budget = form()[budget_field];
  screen_.set_normal_colour();
  show_beside(due_year_field, "Opened  " + date(job_record::opened_date) + "  Completed  " +
                                  date(job_record::completed_date));
  // From the start of the budget, 8 columns of blank, 3 spaces, 13 of the label "Client P.O. #"
  // and 2 more spaces make 26. A change to that row of the form changes this sum.
  screen_.print_at({budget.row, budget.column + 26}, jobs_[job_record::client_po_number]);
}

void TicketProgram::show_beside(int field, std::string_view text) {
  const FormField& shown = form()[field];
  screen_.print_at({shown.row, shown.column + shown.length() + 2}, text);
}

// The value is stored before the field is shown, because show_field is given the field's number
// and not the text.
void TicketProgram::fill_in(int field, std::string_view value) {
  form().set_value(field, value);
  display().show_field(field);
}

// Closing a field overwrites its entry type, so the caller must name the type to go back to.
void TicketProgram::protect_if(bool condition, int field, EntryType otherwise) {
  form()[field].entry_type = condition ? EntryType::display_only : otherwise;
}

}  // namespace havrel
