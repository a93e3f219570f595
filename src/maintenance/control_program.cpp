/*
 * Puts the one control record on a form and holds its codes against the master files while it is
 * edited. The base entry program reaches this code through the overridden methods. A field's
 * number, which is its place in the list that control_form builds, picks the status code file, the
 * billing category file or neither. The name found there is printed beside the field, so the
 * form's order of fields and the two number limits below must agree.
 */
#include "maintenance/control_program.h"

#include "runtime/text.h"

namespace havrel {
namespace {

// Field numbers count from 1 in the order of control_form's list: the initial and hold status are
// 1 and 2, and 3 to 5 (the two indicators and the auto-delete answer) have no master file. A field
// put in ahead of these moves both limits.
constexpr int last_status_field = 2;
constexpr int first_category_field = 6;
constexpr std::size_t name_width = 20;

}  // namespace

FormDefinition control_form() {
  using namespace control_record;
  FormDefinition form{
      .title = "Job Havrel Control File",
      .pages = {{
          " ┌────────────────────────────────────────────────────────────────────────────┐",
          {" │    Task initial status  ___                                                │",
           {initial_status}},
          " │                                                                            │",
          {" │    Task hold status     ___                                                │",
           {hold_status}},
          " │                                     ┌──────────────────────────────────────┤",
          {" │    Overdue indicator    _________   │ Below are the billing categories     │",
           {overdue_text}},
          " │                                     │ that are to appear on the Job Task   │",
          {" │    Due today indicator  _________   │ List (spreadsheet) printout.  You    │",
           {due_today_text}},
          " │                                     │ may have up to 10 tasks print on it. │",
          {" │    Auto-delete tasks ?  _  (Y/N)    │                                      │",
           {auto_delete}},
          {" │                                     │ Cat. #1    ___                       │",
           {report_category(1)}},
          {" │                                     │      #2    ___                       │",
           {report_category(2)}},
          {" │                                     │      #3    ___                       │",
           {report_category(3)}},
          {" │                                     │      #4    ___                       │",
           {report_category(4)}},
          {" │                                     │      #5    ___                       │",
           {report_category(5)}},
          {" │                                     │      #6    ___                       │",
           {report_category(6)}},
          {" │                                     │      #7    ___                       │",
           {report_category(7)}},
          {" │                                     │      #8    ___                       │",
           {report_category(8)}},
          {" │                                     │      #9    ___                       │",
           {report_category(9)}},
          {" │                                     │      #10   ___                       │",
           {report_category(10)}},
          " └─────────────────────────────────────┴──────────────────────────────────────┘",
          " ",
      }},
      .fields = {
          {.record_field = initial_status},
          {.record_field = hold_status},
          {.record_field = overdue_text, .required = true, .default_value = "<--------"},
          {.record_field = due_today_text, .required = true, .default_value = "<-"},
          {.record_field = auto_delete,
           .required = true,
           .default_value = "N",
           .allowed_values = "YN"},
      }};
  // Category k becomes field 5 + k, so category 1 is field 6, the value of first_category_field.
  // The entries are not marked as required, so a category may stay blank.
  for (int k = 1; k <= report_categories; ++k) {
    // Keyed in capitals, though a letter is refused.
    form.fields.push_back({.record_field = report_category(k),
                           .upper_case = true,
                           .min_value = "001",
                           .max_value = "999"});
  }
  return form;
}

ControlProgram::ControlProgram(Frame& frame)
    : EntryProgram(frame, "KQDCTRL", control_form(), Records::single),
      screen_(frame.screen),
      control_(frame.files),
      status_codes_(frame.files),
      categories_(frame.files) {}

void ControlProgram::open_program_files() {
  control_.open();
  status_codes_.open();
  categories_.open();
}

void ControlProgram::close_program_files() {
  control_.close();
  status_codes_.close();
  categories_.close();
}

HookAnswer ControlProgram::check_field_on_change(int field) {
  DataFile* const master = master_file_of(field);
  // Fields 3 to 5 end here, with nothing read or printed.
  if (master == nullptr) return hook_accept;

  const std::string_view code = form().value(field);
  // A blank code passes without a read, and the master record may then still hold what was read
  // before. That is why the next line makes the name empty for it instead of taking it from the
  // record.
  const bool accepted = is_blank(code) || master->look_up(code);
  const std::string_view name = is_blank(code) ? "" : (*master)[master->definition().name_field];
  const FormField& place = form()[field];
  // Two columns stay free after the field: a code of 3 characters at column 30 fills 30 to 32, and
  // its name starts at 35. This is printed before the answer is given, so a refused code comes
  // through here too.
  screen_.print_at({place.row, place.column + place.length() + 2}, fitted(name, name_width));
  return accepted ? hook_accept : hook_reject;
}

LookupFile ControlProgram::select_lookup_file(int field) {
  const DataFile* const master = master_file_of(field);
  return {master == nullptr ? nullptr : &master->definition()};
}

// Anything from field 2 down counts as a status code and anything from 6 up as a category, so
// callers must pass a field number of this form.
DataFile* ControlProgram::master_file_of(int field) {
  if (field <= last_status_field) return &status_codes_;
  return field >= first_category_field ? &categories_ : nullptr;
}

}  // namespace havrel
