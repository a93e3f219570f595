/*
 * Builds the four page pictures of the job ticket and the list of its fields. The pictures tie
 * record fields to the blanks drawn on a page, while the list says how a field is keyed. The list
 * must keep the record's order, because ticket_field takes a field's number from its place in the
 * record and the ticket program finds its fields by that number.
 */
#include "maintenance/ticket_form.h"

#include <array>
#include <span>

namespace havrel {
namespace {

namespace ticket = ticket_record;

using Picture = std::vector<PictureLine>;

// A row names its fields in the order of its blanks from left to right, so the due date row lists
// month, day and year for its three. The label for the client P.O. number has no blank: the number
// belongs to the job, and the ticket program prints it there.
Picture order_page() {
  using namespace ticket;
  return {
      "",
      {"     Client #          ____", {client_code}},
      "",
      {"     Job #             ____", {job_number}},
      "",
      {"     Due               __/__/__", {due_month, due_day, due_year}},
      "",
      {"     Ordered by        _________________________", {ordered_by}},
      "",
      {"     Acct. Exec.       ___", {account_executive}},
      "",
      {"     Accepted by       _________________________", {accepted_by}},
      "",
      {"     Client budget $   ________   Client P.O. #", {client_budget}},
      "",
      {"     Status (C/O/P/R)  _", {ticket_status}},
      "",
      "",
      "     (Page 1 of 4)",
      "",
      "",
      "",
  };
}

/// An insertion line is too long for a row, so it goes on in a second table below the first.
Picture insertion_page() {
  // The first four parts of an insertion line fill the four blanks of a row in the upper table,
  // and the rest fill the five of a row in the lower one. Moving a column from one table to the
  // other means changing this number and both rows of blanks.
  constexpr std::size_t parts_above = 4;
  Picture page{"Publication/Station             Issue/Dates      Close         Unit/Length"};
  for (int k = 1; k <= ticket::insertion_lines; ++k) {
    const std::array parts = ticket::insertion_line(k);
    page.emplace_back("______________________________  _______________  ____________  ____________",
                      std::vector<Field>(parts.begin(), parts.begin() + parts_above));
  }
  page.emplace_back("Plate size  Trim size  How Print  Terms  Other");
  // Runs over the same lines once more, so row k of this table goes on with row k of the first.
  // The page takes two rows for each insertion line and two for the headings.
  for (int k = 1; k <= ticket::insertion_lines; ++k) {
    const std::array parts = ticket::insertion_line(k);
    page.emplace_back(std::string("__________  _________  _________  _____  __________") +
                          (k == 1 ? "        (Page 2 of 4)" : ""),
                      std::vector<Field>(parts.begin() + parts_above, parts.end()));
  }
  return page;
}

Picture printing_page() {
  using namespace ticket;
  return {
      "",
      {"     Quantity       _________________________", {quantity}},
      {"     Page size      _________________________", {page_size}},
      {"     # pages        ____", {page_count}},
      {"     Print process  _________________________", {print_process}},
      {"     Cover stock    _________________________  # colors  _____",
       {cover_stock, cover_colors}},
      {"     Inside stock   _________________________  # colors  _____",
       {inside_stock, inside_colors}},
      {"     Punch          _________________________", {punch}},
      {"     Bind           _________________________", {bind}},
      {"     Imprint        _________________________", {imprint}},
      {"     Form #         ____________", {form_number}},
      {"     Other          _________________________", {spec_other}},
      "",
      {"     Follow up      _____________________________________________", {follow_up(1)}},
      {"                    _____________________________________________", {follow_up(2)}},
      {"                    _____________________________________________", {follow_up(3)}},
      {"                    _____________________________________________", {follow_up(4)}},
      {"                    _____________________________________________", {follow_up(5)}},
      {"                    _____________________________________________", {follow_up(6)}},
      "",
      "     (Page 3 of 4)",
      "",
  };
}

Picture department_page() {
  using namespace ticket;
  // The flag comes before the instructions because the blank of one character stands first in the
  // row. The pairs are numbered as the rows are, from 1 for Production to 7 for Other.
  const auto note = [](int k) {
    return std::vector<Field>{department_note(k).flag, department_note(k).instructions};
  };
  return {
      "",
      {"     _  Production     _____________________________________________", note(1)},
      {"     _  Media          _____________________________________________", note(2)},
      {"     _  Creative       _____________________________________________", note(3)},
      {"     _  Accounting     _____________________________________________", note(4)},
      {"     _  Traffic        _____________________________________________", note(5)},
      {"     _  Account Exec.  _____________________________________________", note(6)},
      {"     _  Other          _____________________________________________", note(7)},
      "",
      "",
      {"        Notes          _____________________________________________", {notes(1)}},
      {"                       _____________________________________________", {notes(2)}},
      {"                       _____________________________________________", {notes(3)}},
      {"                       _____________________________________________", {notes(4)}},
      {"                       _____________________________________________", {notes(5)}},
      {"                       _____________________________________________", {notes(6)}},
      "",
      "",
      "        (Page 4 of 4)",
      "",
      "",
      "",
  };
}

/// Every field of the record, in its order. Those that the table leaves out are optional, and are
/// keyed as their kind says.
std::vector<FormField> ticket_fields() {
  using namespace ticket;
  using enum EntryType;
  // This table must begin with the record's first field and skip none, since the loop below goes
  // on from its size. Its ten entries run from client_code to ticket_status.
  std::vector<FormField> fields{
      {.record_field = client_code, .required = true},
      {.record_field = job_number, .required = true, .min_value = "0001", .max_value = "9999"},
      date_part(due_month, month, true),
      date_part(due_day, day, true),
      {.record_field = due_year,
       .entry_type = year,
       .required = true,
       .default_value = std::string(today_marker),
       .min_value = "01",
       .max_value = "99"},
      {.record_field = ordered_by, .required = true},
      // Keyed only where the job names no executive, and then in capitals like the employee codes.
      {.record_field = account_executive, .required = true},
      {.record_field = accepted_by, .required = true},
      {.record_field = client_budget},
      {.record_field = ticket_status,
       .required = true,
       .default_value = "C",
       .allowed_values = "COPR"},
  };
  // With ten entries above, this starts at the record's eleventh field. If the table left out a
  // field in the middle, the last of its fields would be added twice and the numbers after the gap
  // would no longer fit the record.
  for (const Field& field : std::span(ticket::fields).subspan(fields.size())) {
    fields.push_back({.record_field = field});
  }
  // The flags already have a plain entry from the loop above, so theirs is replaced in place;
  // adding a second one would upset the numbering. N, the default, is also the value on which the
  // ticket program closes the instructions beside the flag.
  for (int k = 1; k <= department_notes; ++k) {
    const Field& flag = department_note(k).flag;
    // Field numbers count from 1 and the vector from 0, so field 11 is at index 10.
    fields[ticket_field(flag) - 1] = {
        .record_field = flag, .required = true, .default_value = "N", .allowed_values = "YN"};
  }
  return fields;
}

}  // namespace

// The pages stand in the order that their "Page 1 of 4" marks give, while the one list of fields
// serves all four.
FormDefinition ticket_form() {
  return {"Job Ticket",
          {order_page(), insertion_page(), printing_page(), department_page()},
          ticket_fields()};
}

}  // namespace havrel
