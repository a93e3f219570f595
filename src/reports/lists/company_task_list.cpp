/*
 * Prints the company's tasks in due date order and ends with the totals of their estimated hours
 * and amounts. The selection is first turned into five ranges and the criteria lines that describe
 * them. Each task is then tested against those ranges, and one that passes is printed and added to
 * the running totals. The totals come out once, after the last task and before the last page
 * footer.
 */
#include "reports/lists/company_task_list.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Company Task List",
                          .device = company_selection::device,
                          .title = "COMPANY TASK LIST",
                          .width = 131,
                          .header_lines = 13,
                          .blank_line = "",
                          .keeps_last_line_free = true};

const PrintMask task_range_mask(blanks(55) + R"((for Tasks   \ \-\ \))");
const PrintMask department_range_mask(blanks(55) + R"((for Depts.  \ \-\ \))");
const PrintMask employee_range_mask(blanks(55) + R"((for Empls.  \ \-\ \))");
// Leaves its bracket open: the criteria line goes on with the wording for completed tasks, which
// closes it.
const PrintMask dates_and_jobs_mask(
    blanks(12) +
    R"((for Due Dates \      \ thru \      \  and Client-Job  \  \-\  \ thru \  \-\  \ )");

// Labels, dashes and fields stand under one another, so a change of width has to be made in all of
// them. The fields of the details take their values in the order in which print_task passes them,
// from the department to the indicator.
constexpr TaskColumns columns{
    .one_line = {.labels = R"( Task             Clnt Job   Status        )",
                 .dashes = R"( ---------------  ---- ----  ------------  )",
                 .fields = R"( \             \  \  \-\  \  \          \  )"},
    .client_line = {.labels = R"( Client                             Task)",
                    .fields = R"( \  \  \                         \  \          \)"},
    .job_line = {.labels = R"(   Job                              Status        )",
                 .dashes = R"( ---------------------------------  ------------  )",
                 .fields = R"(   \  \  \                       \  \          \  )"},
    .details =
        {.labels =
             R"(Dpt  Employee      Est hrs/$              Due       In        Complete  Indicator)",
         .dashes =
             R"(---  ------------  ---------------------  --------  --------  --------  ---------)",
         .fields =
             R"(\ \  \          \  ####.## ##,###,###.##  \      \  \      \  \      \  \       \)"},
};

const PrintMask totals_mask(" Total estimates  ###,###.## hrs.     $##,###,###.##");
// The rule, the totals and the blank line after them. Both the test for room and the count of
// lines used go by this, so it has to match what print_estimate_totals prints.
constexpr int totals_lines = 3;

}  // namespace

CompanyTaskList::CompanyTaskList(Frame& frame) : TaskListProgram(frame, style, task_key_due_date) {}

bool CompanyTaskList::parse_report_selection(std::string_view selection) {
  read_task_options(selection);
  use_layout(layout_of(company_selection::layout.in(selection)), columns);
  tasks_ = range_or_all_in(selection, company_selection::tasks);
  departments_ = range_or_all_in(selection, company_selection::departments);
  employees_ = range_in(selection, company_selection::employees);

  const Date due_from = company_selection::due_from.in(selection);
  Date due_thru = company_selection::due_thru.in(selection);
  // A first date alone asks for that one day: May 1 with a blank end becomes May 1 thru May 1. A
  // blank first date is left blank. The filled-in end also shows in the criteria.
  if (is_blank(due_thru.ymd_text()) && !is_blank(due_from.ymd_text())) due_thru = due_from;
  due_dates_ = {due_from.ymd_text(), due_thru.ymd_text()};

  const Range clients = range_in(selection, company_selection::clients);
  const Range jobs = range_in(selection, company_selection::jobs);
  // Client and job are joined into one key, as task().client_job() is: client 0001 and job 0005
  // give 00010005. The job numbers thus bound only the two ends of the range and are not tested
  // within each client.
  client_jobs_ = {clients.from + jobs.from, clients.thru + jobs.thru};

  // Tasks and departments have a wording of their own for all, whereas employees are always shown
  // as a range.
  set_criteria({
      tasks_.is_all() ? blanks(60) + "(all Tasks)" : task_range_mask(tasks_.from, tasks_.thru),
      departments_.is_all() ? blanks(57) + "(all Departments)"
                            : department_range_mask(departments_.from, departments_.thru),
      employee_range_mask(employees_.from, employees_.thru),
      dates_and_jobs_mask(display_date(due_from, date_order()),
                          display_date(due_thru, date_order()), clients.from, jobs.from,
                          clients.thru, jobs.thru) +
          "  " + including_or_excluding() + " completed tasks)",
  });
  return company_selection::default_text.stands_in(selection);
}

CompanyTaskList::Verdict CompanyTaskList::filter_task() {
  const Verdict verdict = place_in(due_dates_, task().due_ymd());
  // The tasks are read by due date, so the verdict on the date goes back just as place_in gives
  // it. A task that fails one of the other tests is merely skipped, since a later one may still
  // pass.
  if (verdict != Verdict::selected) return verdict;
  const bool wanted = departments_.holds(task().department_code()) &&
                      employees_.holds(task().employee_code()) &&
                      client_jobs_.holds(task().client_job()) && tasks_.holds(task().task_code());
  return wanted ? Verdict::selected : Verdict::skipped;
}

void CompanyTaskList::print_task() {
  ListedTask& t = task();
  const double hours = t.estimated_hours();
  const double amount = t.estimated_amount();
  print_task_lines(t.description(), t.status_description(), t.department_code(), t.employee_name(),
                   hours, amount, t.due_date_text(), t.in_date_text(), t.completed_date_text(),
                   t.due_indicator());
  total_hours_ += hours;
  total_amount_ += amount;
}

void CompanyTaskList::print_report_end() {
  print_no_records_line();
  // With no task printed there is nothing to total, and the line for no records stands alone.
  if (state().records_printed > 0) print_estimate_totals();
  print_page_footer();
  print_end_strings();
}

void CompanyTaskList::print_estimate_totals() {
  // Keeps the three lines together on one page. With a page length of 60 and no jobs on the page,
  // 56 lines used leave room, as 59 is below 60, while 57 make 60 and start a new page.
  if (state().lines_used + jobs_on_page() + totals_lines >= state().page_length) break_page();
  out().print_line(' ' + std::string(totals_mask.width() - 1, '-'));
  out().print_line(totals_mask(total_hours_, total_amount_));
  print_blank_line();
  state().lines_used += totals_lines;
}

}  // namespace havrel
