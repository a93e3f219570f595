/*
 * Describes, for each report, which questions its options form asks and which positions of the
 * selection the answers fill. Every line carries its own field, so the order of the lines is that
 * on the screen and need not follow the selection. The constants and small functions at the top
 * hold the lines that several reports share. A report is looked up by its program name, and the
 * result is what the options form is laid out from.
 */
#include "suite/options/report_options.h"

#include <string>
#include <utility>

#include "frame/suite_programs.h"
#include "masterfiles/client_records.h"
#include "masterfiles/code_records.h"
#include "platform/code_page.h"
#include "platform/program_error.h"

namespace havrel {
namespace {

// Shared by reports with different selections, so each of those must keep the spacing at the place
// that task_list_options gives it. The same goes for the two lines below.
constexpr ChoiceLine spacing{"spacing", "Line spacing", task_list_options::spacing, "SD",
                             "S=Single  D=Double"};
// Without letters of its own this is a Y/N question, and Y is offered unless the report's default
// text says N.
constexpr ChoiceLine completed{"completed", "Include completed tasks",
                               task_list_options::completed};
constexpr ChoiceLine held{"held", "Include tasks on hold", task_list_options::held};

// The field is a parameter because the layout's position differs from report to report. KQPTKEM
// has a line of its own instead, as it knows a third letter, S.
constexpr ChoiceLine layout(const Field& field) {
  return {"layout", "Layout", field, "LD", "L=One line, job list  D=Two lines"};
}

// The file supplies the pick list and also the kind of the code fields, so it must be the one
// whose codes the range is compared with.
constexpr CodeRangeLine departments(const RangeFields& range) {
  return {"departments", "Departments", range, &department_record::file};
}

constexpr CodeRangeLine employees(const RangeFields& range) {
  return {"employees", "Employees", range, &employee_record::file};
}

// A new report needs an entry here as well as on the menu. The output line is not listed, since
// the form adds it from the device field; a report without lines, such as KQPSCODE, is asked just
// for that. A DueDatesLine without a first date asks for "Due on or before", and KQPTKDUE offers
// today there where the others offer the latest date.
std::vector<ReportOptions> all_report_options() {
  namespace company = company_selection;
  namespace department = department_selection;
  namespace employee = employee_selection;
  namespace client = client_task_selection;
  namespace job = job_task_selection;
  namespace sheet = spreadsheet_selection;
  namespace due = due_selection;
  namespace hold = hold_selection;
  namespace ticket = ticket_print_selection;
  namespace purge = purge_selection;

  // clang-format off
  return {
      {"KQPTKALL", company::default_text, company::device,
       {spacing, completed, held, layout(company::layout),
        CodeRangeLine{"tasks", "Tasks", company::tasks, &billing_category_record::file},
        departments(company::departments),
        employees(company::employees),
        DueDatesLine{.from = company::due_from, .thru = company::due_thru},
        JobRangeLine{company::clients}}},

      {"KQPTKDP", department::default_text, department::device,
       {spacing, completed, held, layout(department::layout),
        departments(department::departments),
        DueDatesLine{.thru = department::through_date}}},

      {"KQPTKEM", employee::default_text, employee::device,
       {spacing, completed, held,
        ChoiceLine{"layout", "Layout", employee::layout, "LSD",
                   "L=One line, job list  S=One line  D=Two lines"},
        employees(employee::employees),
        DueDatesLine{.thru = employee::through_date}}},

      {"KQPTKCL", client::default_text, client::device,
       {spacing, completed, held,
        CodeRangeLine{"clients", "Clients", client::clients, &client_record::file}}},

      {"KQPTKJB", job::default_text, job::device,
       {spacing, completed, held,
        ChoiceLine{"page_per_job", "New page for each job", job::page_per_job, "NY"},
        JobRangeLine{job::client_jobs}}},

      {"KQPTKSS", sheet::default_text, sheet::device,
       {spacing,
        ChoiceLine{"legend", "Legend on each page", sheet::legend},
        ChoiceLine{"completed_jobs", "Include completed jobs", sheet::completed_jobs},
        ChoiceLine{"date_separator", "Date separator", sheet::date_separator, "/-.", "/ - or ."},
        JobRangeLine{sheet::client_jobs}}},

      {"KQPTKDUE", due::default_text, due::device,
       {spacing, completed, held, layout(due::layout),
        DueDatesLine{.thru = due::due_thru, .thru_today = true},
        employees(due::employees),
        departments(due::departments)}},

      {"KQPTKHLD", hold::default_text, hold::device,
       {spacing,
        ChoiceLine{"order", "Order", hold::order, "DC", "D=Due date  C=Client and job"},
        JobRangeLine{hold::client_jobs}}},

      {"KQPSCODE", {1, ""}, code_list_selection::device, {}},

      {ticket_printing_program, ticket::default_text, ticket::device,
       {JobRangeLine{ticket::client_jobs}}},

      {purge_program, purge::default_text, purge::device,
       {JobRangeLine{purge::client_jobs},
        ChoiceLine{"only_completed_tasks", "Only completed tasks", purge::only_completed_tasks},
        ChoiceLine{"only_completed_jobs", "Only completed jobs", purge::only_completed_jobs},
        ChoiceLine{"only_closed_jobs", "Only closed jobs", purge::only_closed_jobs}}},
  };
  // clang-format on
}

}  // namespace

ReportOptions report_options_of(std::string_view program) {
  for (ReportOptions& options : all_report_options()) {
    // The table is built anew for each call, so the match can be moved out of it instead of
    // copied.
    if (options.program == program) return std::move(options);
  }
  // Reached for programs that the menu starts directly, such as KQDTASK, since they have no
  // options. The name is converted to UTF-8 for the message.
  throw ProgramError(ErrorNumber::program_missing, "there is no such report",
                     glyphs_as_utf8(program));
}

}  // namespace havrel
