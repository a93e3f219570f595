#pragma once

#include <array>
#include <string_view>

#include "runtime/file_definition.h"

/// A job ticket: the agency's work order for one job. Repeated parts count from 1.
namespace havrel::ticket_record {

inline constexpr Field client_code{"client_code", 0, 4, FieldKind::padded_code};
inline constexpr Field job_number{"job_number", 4, 4, FieldKind::padded_number};
inline constexpr Field due_month{"due_month", 8, 2, FieldKind::padded_number};
inline constexpr Field due_day{"due_day", 10, 2, FieldKind::padded_number};
inline constexpr Field due_year{"due_year", 12, 2, FieldKind::padded_number};
inline constexpr Field ordered_by{"ordered_by", 14, 25};
inline constexpr Field account_executive{"account_executive", 39, 3, FieldKind::padded_code};
inline constexpr Field accepted_by{"accepted_by", 42, 25};
inline constexpr Field client_budget{"client_budget", 67, 8, FieldKind::number};
/// One of the codes of `status_words`.
inline constexpr Field ticket_status{"ticket_status", 75, 1, FieldKind::code};

/// What a ticket status stands for, in the words beside the field and on the printed ticket.
struct StatusWords {
  std::string_view code;
  std::string_view on_screen;
  std::string_view on_ticket;
};
inline constexpr std::array status_words{
    StatusWords{"C", "CREATIVE", "Creative"},
    StatusWords{"O", "OK'd", "Client OK"},
    StatusWords{"P", "PRODUCTION", "Production"},
    StatusWords{"R", "READY", "Ready"},
};
/// No words for a code that is none of them.
constexpr StatusWords words_of_status(std::string_view code) {
  for (const StatusWords& status : status_words) {
    if (status.code == code) return status;
  }
  return {};
}

/// Client code and job number together: the key of the job.
inline constexpr Field client_job{"client_job", 0, client_code.width + job_number.width};
inline constexpr DateFields due_date{due_month, due_day, due_year};

/// The nine parts of a line about one publication or station.
inline constexpr int insertion_lines = 10;
constexpr std::array<Field, 9> insertion_line(int k) {
  std::array<Field, 9> parts{{
      {"publication", 76, 30},
      {"issue_dates", 106, 15},
      {"close", 121, 12},
      {"unit_length", 133, 12},
      {"plate_size", 145, 10},
      {"trim_size", 155, 9},
      {"how_print", 164, 9},
      {"terms", 173, 5},
      {"other", 178, 10},
  }};
  for (Field& part : parts) part = part.repeated(k, 112);
  return parts;
}

inline constexpr Field quantity{"quantity", 1196, 25};
inline constexpr Field page_size{"page_size", 1221, 25};
inline constexpr Field page_count{"page_count", 1246, 4, FieldKind::number};
inline constexpr Field print_process{"print_process", 1250, 25};
inline constexpr Field cover_stock{"cover_stock", 1275, 25};
inline constexpr Field cover_colors{"cover_colors", 1300, 5, FieldKind::number};
inline constexpr Field inside_stock{"inside_stock", 1305, 25};
inline constexpr Field inside_colors{"inside_colors", 1330, 5, FieldKind::number};
inline constexpr Field punch{"punch", 1335, 25};
inline constexpr Field bind{"bind", 1360, 25};
inline constexpr Field imprint{"imprint", 1385, 25};
inline constexpr Field form_number{"form_number", 1410, 12};
inline constexpr Field spec_other{"spec_other", 1422, 25};

inline constexpr int follow_up_lines = 6;
constexpr Field follow_up(int k) { return Field{"follow_up", 1447, 45}.repeated(k, 45); }

/// Whether a department has work on the job ("Y" or "N"), and its instructions.
struct DepartmentNote {
  Field flag;
  Field instructions;
};
inline constexpr int department_notes = 7;
/// The department of each note, in order.
inline constexpr std::array<std::string_view, department_notes> department_names{
    "Production", "Media", "Creative", "Accounting", "Traffic", "Account Exec.", "Other"};
constexpr DepartmentNote department_note(int k) {
  constexpr std::size_t stride = 46;
  return {Field{"flag", 1717, 1, FieldKind::code}.repeated(k, stride),
          Field{"instructions", 1718, 45}.repeated(k, stride)};
}

inline constexpr int note_lines = 6;
constexpr Field notes(int k) { return Field{"notes", 2039, 45}.repeated(k, 45); }

inline constexpr auto fields = [] {
  std::array<Field, 139> all{};
  std::size_t count = 0;
  const auto add = [&](auto... some) { ((all[count++] = some), ...); };
  add(client_code, job_number, due_month, due_day, due_year, ordered_by, account_executive,
      accepted_by, client_budget, ticket_status);
  for (int k = 1; k <= insertion_lines; ++k) {
    for (const Field& part : insertion_line(k)) add(part);
  }
  add(quantity, page_size, page_count, print_process, cover_stock, cover_colors, inside_stock,
      inside_colors, punch, bind, imprint, form_number, spec_other);
  for (int k = 1; k <= follow_up_lines; ++k) add(follow_up(k));
  for (int k = 1; k <= department_notes; ++k) {
    add(department_note(k).flag, department_note(k).instructions);
  }
  for (int k = 1; k <= note_lines; ++k) add(notes(k));
  return all;
}();
inline constexpr std::array key{client_code, job_number};
inline constexpr std::array key_paths{KeyPath{key}};
inline constexpr FileDefinition file{"KQICK", 2309, fields, key_paths};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::ticket_record
