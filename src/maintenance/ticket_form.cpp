#include "maintenance/ticket_form.h"

#include <array>
#include <string>
#include <utility>

#include "platform/cell_grid.h"

namespace havrel {
namespace {

namespace ticket = ticket_record;

/// Adds a page to the form, and lays it out.
class Page {
 public:
  Page(FormDefinition& form, Position page_number_at)
      : form_(form), page_(static_cast<int>(form.pages.size())) {
    form_.pages.emplace_back(last_row - first_row + 1);
    write(page_number_at, "(Page " + std::to_string(page_ + 1) + " of 4)");
  }

  void write(Position at, std::string_view text) {
    std::string& line = form_.pages[page_][at.row - first_row];
    const auto offset = static_cast<std::size_t>(at.column - 1);
    line.resize(std::max(line.size(), offset), ' ');
    line.replace(offset, text.size(), text);
  }

  /// Puts the field there, with a rule of its length under it.
  void place(Position at, FormField field) {
    write(at, std::string(field.record_field.width, '_'));
    field.page = page_;
    field.row = at.row;
    field.column = at.column;
    form_.fields[ticket_field(field.record_field) - 1] = std::move(field);
  }

  /// Likewise, with a label at the left margin of the row.
  void place(std::string_view label, Position at, FormField field) {
    write({at.row, margin}, label);
    place(at, std::move(field));
  }

  static constexpr int margin = 6;

 private:
  static constexpr int first_row = 3;
  static constexpr int last_row = 24;

  FormDefinition& form_;
  int page_;
};

FormField plain(const Field& field) { return {.record_field = field}; }

FormField required_text(const Field& field) { return {.record_field = field, .required = true}; }

FormField zero_filled(const Field& field, EntryType type, std::string min_value = "",
                      std::string max_value = "") {
  return {.record_field = field,
          .entry_type = type,
          .required = true,
          .min_value = std::move(min_value),
          .max_value = std::move(max_value)};
}

FormField choice(const Field& field, std::string allowed_values, std::string default_value) {
  return {.record_field = field,
          .required = true,
          .default_value = std::move(default_value),
          .allowed_values = std::move(allowed_values)};
}

void add_order_page(FormDefinition& form) {
  FormField client = zero_filled(ticket::client_code, EntryType::text);
  FormField due_year = zero_filled(ticket::due_year, EntryType::year, "01", "99");
  due_year.default_value = today_marker;
  // Keyed only where the job names no executive, and then in capitals like the employee codes.
  FormField executive = zero_filled(ticket::account_executive, EntryType::text);
  executive.upper_case = true;

  Page page(form, {21, Page::margin});
  page.place("Client #", {4, 24}, client);
  page.place("Job #", {6, 24}, zero_filled(ticket::job_number, EntryType::number, "0001", "9999"));
  page.place("Due", {8, 24}, zero_filled(ticket::due_month, EntryType::month, "01", "12"));
  page.write({8, 26}, "/");
  page.place({8, 27}, zero_filled(ticket::due_day, EntryType::day, "01", "31"));
  page.write({8, 29}, "/");
  page.place({8, 30}, due_year);
  page.place("Ordered by", {10, 24}, required_text(ticket::ordered_by));
  page.place("Acct. Exec.", {12, 24}, executive);
  page.place("Accepted by", {14, 24}, required_text(ticket::accepted_by));
  page.place("Client budget $", {16, 24}, plain(ticket::client_budget));
  page.write({16, 35}, "Client P.O. #");
  page.place("Status (C/O/P/R)", {18, 24}, choice(ticket::ticket_status, "COPR", "C"));
}

/// An insertion line is too long for a row, so it goes on in a second table below the first.
void add_insertion_page(FormDefinition& form) {
  struct Heading {
    Position at;
    std::string_view text;
  };
  constexpr std::array headings{
      Heading{{3, 1}, "Publication/Station"},
      Heading{{3, 33}, "Issue/Dates"},
      Heading{{3, 50}, "Close"},
      Heading{{3, 64}, "Unit/Length"},
      Heading{{14, 1}, "Plate size"},
      Heading{{14, 13}, "Trim size"},
      Heading{{14, 24}, "How Print"},
      Heading{{14, 35}, "Terms"},
      Heading{{14, 42}, "Other"},
  };
  static_assert(headings.size() == ticket::insertion_line(1).size());

  Page page(form, {15, 60});
  for (std::size_t part = 0; part < headings.size(); ++part) {
    const Position at = headings[part].at;
    page.write(at, headings[part].text);
    for (int k = 1; k <= ticket::insertion_lines; ++k) {
      page.place({at.row + k, at.column}, plain(ticket::insertion_line(k)[part]));
    }
  }
}

void add_printing_page(FormDefinition& form) {
  Page page(form, {23, Page::margin});
  page.place("Quantity", {4, 21}, plain(ticket::quantity));
  page.place("Page size", {5, 21}, plain(ticket::page_size));
  page.place("# pages", {6, 21}, plain(ticket::page_count));
  page.place("Print process", {7, 21}, plain(ticket::print_process));
  page.place("Cover stock", {8, 21}, plain(ticket::cover_stock));
  page.write({8, 48}, "# colors");
  page.place({8, 58}, plain(ticket::cover_colors));
  page.place("Inside stock", {9, 21}, plain(ticket::inside_stock));
  page.write({9, 48}, "# colors");
  page.place({9, 58}, plain(ticket::inside_colors));
  page.place("Punch", {10, 21}, plain(ticket::punch));
  page.place("Bind", {11, 21}, plain(ticket::bind));
  page.place("Imprint", {12, 21}, plain(ticket::imprint));
  page.place("Form #", {13, 21}, plain(ticket::form_number));
  page.place("Other", {14, 21}, plain(ticket::spec_other));
  page.write({16, Page::margin}, "Follow up");
  for (int k = 1; k <= ticket::follow_up_lines; ++k) {
    page.place({15 + k, 21}, plain(ticket::follow_up(k)));
  }
}

void add_department_page(FormDefinition& form) {
  constexpr std::array<std::string_view, ticket::department_notes> departments{
      "Production", "Media", "Creative", "Accounting", "Traffic", "Account Exec.", "Other"};
  constexpr int label_column = 9;

  Page page(form, {21, label_column});
  for (int k = 1; k <= ticket::department_notes; ++k) {
    page.place({3 + k, Page::margin}, choice(ticket::department_note(k).flag, "YN", "N"));
    page.write({3 + k, label_column}, departments[k - 1]);
    page.place({3 + k, 24}, plain(ticket::department_note(k).instructions));
  }
  page.write({13, label_column}, "Notes");
  for (int k = 1; k <= ticket::note_lines; ++k) page.place({12 + k, 24}, plain(ticket::notes(k)));
}

}  // namespace

FormDefinition ticket_form() {
  FormDefinition form{"Job Ticket", {}, std::vector<FormField>(ticket::fields.size())};
  add_order_page(form);
  add_insertion_page(form);
  add_printing_page(form);
  add_department_page(form);
  return form;
}

}  // namespace havrel
