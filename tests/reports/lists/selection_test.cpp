/*
 * Checks which tasks or jobs each report picks for a selection, and in what order. Five tasks with
 * different due dates are stored for every test; check prints a report for each case, and tasks_in
 * reads the due dates back as a short string of letters, so one comparison covers both choice and
 * order. A selection is a string of fixed columns, with option letters first and ranges after
 * them, so its blanks count. The spreadsheet shows jobs instead of tasks and has a reader of its
 * own. The last test follows the program that comes next after a run.
 */
#include "reports/lists/list_test.h"

namespace havrel::testing {
namespace {

using ::testing::EndsWith;

class ListSelection : public ListTest {
 protected:
  ListSelection() { put_five_tasks(); }

  struct Case {
    std::string selection;
    /// The tasks in the order printed: Overdue, due Today, Completed, Held, Lost.
    std::string tasks;
    // Text that must appear in the printout. When left out it is empty, which HasSubstr finds
    // anywhere, so only the tasks are compared.
    std::string criteria{};
  };

  void check(Report report, const std::vector<Case>& cases) {
    for (const Case& each : cases) {
      const std::string text = print(report, each.selection);
      // The selection is quoted in the message because its blanks matter. A mismatch does not stop
      // the cases after it.
      EXPECT_EQ(tasks_in(text), each.tasks) << '"' << each.selection << '"';
      EXPECT_THAT(text, HasSubstr(each.criteria));
    }
  }

  // Goes line by line and adds a letter for each known due date, so "CHO" means completed, held,
  // overdue from the top down. The start and completion dates of the five tasks are not in the
  // table and add nothing.
  static std::string tasks_in(const std::string& text) {
    const std::vector<std::pair<std::string, char>> by_due_date{{"03-16-26", 'O'},
                                                                {"03-17-26", 'T'},
                                                                {"03-10-26", 'C'},
                                                                {"03-12-26", 'H'},
                                                                {"04-01-26", 'L'}};
    std::string tasks;
    for (const std::string& line : split(text, "\n")) {
      // A line that closes a parenthesis is passed over, so that a due date within it, as in a
      // range, is not taken for a task.
      if (line.ends_with(')')) continue;
      for (const auto& [due, letter] : by_due_date) {
        if (line.find(due) != std::string::npos) tasks += letter;
      }
    }
    return tasks;
  }
};

TEST_F(ListSelection, OfTheCompanyList) {
  // Starts from the widest selection, 4 options and 46 characters of ranges, and overwrites both
  // ends of one range. The rest stays open, so the outcome depends on that range alone.
  const auto with = [](const RangeFields& range, std::string_view from, std::string_view thru) {
    Record selection(50);
    selection.assign("SYYL" + whole_company);
    selection.set(range.from, from);
    selection.set(range.thru, thru);
    return selection.text();
  };
  using namespace company_selection;
  const RangeFields due{at(23, 6), at(29, 6)};
  // Tasks come in due order. A blank upper end takes the value of the lower, so task "100" means
  // 100-100. Both ends blank leave tasks and departments open but select no employee or date.
  // Client and job are compared as one key: from blank-0002 thru ZZZZ-0002 still takes in
  // ACME0001, because ACME lies between the two clients. The year 99 ranks after 26, so 12-31-99
  // thru 12-31-26 runs backwards and finds nothing.
  check(company_list, {{"SNYL" + whole_company, "HOTL", "excluding"},
                       {"SYNL" + whole_company, "COTL", "including"},
                       {"S  L" + whole_company, "CHOTL", "excluding"},
                       {with(tasks, "100", ""), "CO", "Tasks   100-100"},
                       {with(tasks, "", "200"), "CHOT", "Tasks      -200"},
                       {with(departments, "CPY", ""), "HT", "Depts.  CPY-CPY"},
                       {with(employees, "012", "020"), "CHO"},
                       {with(employees, "", ""), "", "0 RECORDS PRINTED.\n\n"},
                       {with(due, "031226", "031626"), "HO"},
                       {with(due, "031226", ""), "H", "03-12-26 thru 03-12-26"},
                       {with(due, "", ""), "", "Dates   -  -   thru   -  -    and"},
                       {with(due, "123199", "123126"), ""},
                       {with(clients, "BOLT", ""), "H", "BOLT-0001 thru BOLT-9999"},
                       {with(jobs, "0002", ""), "CHOTL", "    -0002 thru ZZZZ-0002"},
                       {"SYYL               ZZZ010100123199ACME0002BOLT0001", "CH"},
                       {"", ""}});
}

TEST_F(ListSelection, OfTheHoldReport) {
  // Puts the overdue task on hold under its old key and due date, so it is still read as O.
  put_task({.key = "ACME0001100", .due = "031626", .status = "HLD"});
  // Shares its due date with the lost task and so is read as L. The lost task itself has status
  // ZZZ and stays out of this report.
  put_task({.key = "00420001100", .due = "040126", .status = "HLD"});
  // J sorts by job, which puts client 0042 first, and D by due date, which puts it last. A blank
  // range becomes 0001-0001 thru 9999-9999; letters sort after digits, so only client 0042 is
  // inside it.
  check(hold_report, {{"SJ    0001ZZZZ9999", "LOH"},
                      {"SD    0001ZZZZ9999", "HOL"},
                      {"SJBOLT0001        ", "H", "BOLT-0001 thru BOLT-0001"},
                      {"SJ        BOLT0001", "H", "BOLT-0001 thru BOLT-0001"},
                      {"SJ                ", "L", "0001-0001 thru 9999-9999"},
                      {"SJBOLT00", "", "(for Client-Job BOLT-00 thru BOLT-00)"},
                      {"", "L"}});
}

TEST_F(ListSelection, OfTheDepartmentList) {
  // Sorted by department and then by due date: ART gives C and O, CPY gives H and T, XXX gives L.
  // Blank departments mean all of them, but a blank date selects nothing.
  check(department_list, {{"SYYL      123199", "COHTL"},
                          {"SNNL      123199", "OTL"},
                          {"SYYLCPY   123199", "HT"},
                          {"SYYL   CPY123199", "COHT"},
                          {"SYYL      031226", "CH"},
                          {"SYYL            ", ""}});
}

TEST_F(ListSelection, OfTheEmployeeList) {
  // Sorted by employee: 000 has T, 012 has C and O, 020 has H and 777 has L. Unlike departments, a
  // blank employee range selects nobody.
  check(employee_list, {{"SYYL   ZZZ123199", "TCOHL"},
                        {"SNNL   ZZZ123199", "TOL"},
                        {"SYYL012   123199", "CO",
                         "\n " + std::string(16, '-') + "CLIENT" + std::string(29, '-') + "JOB" +
                             std::string(72, '-') + "\n ACME-0002"},
                        {"SYYL      123199", ""},
                        {"SYYL   ZZZ031226", "CH"}});
}

TEST_F(ListSelection, OfTheDueReport) {
  // The date comes first here, then employees, then departments. An upper department of three 0xFF
  // bytes is as wide as a blank range and is also titled as all departments.
  check(due_report, {{"SYYL031726   ZZZ      ", "CHOT"},
                     {"SNNL123199   ZZZ      ", "OTL"},
                     {"SYYL123199020         ", "H", "Empls. 020-020"},
                     {"SYYL123199            ", ""},
                     {"SYYL123199   ZZZCPY   ", "HT", "Depts. CPY-CPY"},
                     {"SYYL123199   ZZZ   \xFF\xFF\xFF", "CHOTL", "(all  Departments)"},
                     {"SYYL         ZZZ      ", ""}});
}

TEST_F(ListSelection, OfTheJobAndClientLists) {
  check(job_list, {{"SNNN    0001ZZZZ9999", "OTL", "(excluding"},
                   {"SYYNACME0002        ", "C"},
                   {"SYYNACME0002BOLT0001", "CH"},
                   {"SYYN                ", ""}});
  // Tasks follow the job key, not the due date, so both tasks of ACME0001 come before the earlier
  // one of ACME0002.
  check(client_list, {{"SNN    ZZZZ", "OTL", "(excluding"},
                      {"SYYBOLT    ", "H"},
                      {"SYY    BOLT", "OTCH"},
                      {"SYY        ", ""}});
}

TEST_F(ListSelection, OfTheSpreadsheet) {
  // Rebuilds the job keys from two kinds of line: a client line gives four letters and a job line
  // below it four digits. It knows only these two clients and job numbers that start with 000.
  const auto jobs_of = [this](const std::string& selection) {
    std::string jobs;
    for (const std::string& line : split(print(spreadsheet, selection), "\n")) {
      if (line.starts_with(" ACME") || line.starts_with(" BOLT")) jobs += line.substr(1, 4);
      if (line.starts_with("     000")) jobs += line.substr(5, 4);
    }
    return jobs;
  };
  EXPECT_EQ(jobs_of("SNY/ACME0002BOLT0001"), "ACME0002BOLT0001");
  EXPECT_EQ(jobs_of("SNY/ACME0001        "), "ACME0001");
  // ACME0002 has a completion date, so N as the third option drops it, and the ACME line goes with
  // it. LOST0009 does not appear although it has a task, as no job record was stored for it.
  EXPECT_EQ(jobs_of("SNN/ACME0002ZZZZ9999"), "BOLT0001");
  EXPECT_THAT(print(spreadsheet, "SNY/                "),
              EndsWith("-\n     0 RECORDS PRINTED.\n<end><eject>\n"));
}

TEST_F(ListSelection, AListOfGroupsHasNoPageWithoutATask) {
  // One string leaves all three without a task: the date is blank for departments, date and range
  // are blank for employees, and the client list, with one option fewer, reads the L as a client.
  for (const Report report : {department_list, employee_list, client_list}) {
    EXPECT_EQ(print(report, "SYYL            "), "     0 RECORDS PRINTED.\n<end><eject>\n");
  }
}

TEST_F(ListSelection, EachReportKnowsItsTitleItsDefaultAndItsDevice) {
  struct Selections {
    Report report;
    std::string title;
    std::string whole;
    std::string narrowed;
  };
  for (const auto& [report, title, whole, narrowed] : std::vector<Selections>{
           {company_list, "Company Task List", "DNND" + whole_company,
            "SYYL1" + whole_company.substr(1)},
           {hold_report, "Tasks On Hold Report", "DD    0001ZZZZ9999", "DD    0002ZZZZ9999"},
           {code_list, "Status Code List", "", ""},
           {department_list, "Department Task List", "DNND      010126", "DNND   ZZZ010126"},
           {employee_list, "Employee Task List", "DNND   ZZZ010126", "DNND      010126"},
           {due_report, "Task Due Report", "DNND031726   ZZZ      ", "DNND031626   ZZZ      "},
           {job_list, "Job Task List (detailed)", "DNNY    0001ZZZZ9999", "DNNY    0001ZZZZ9998"},
           {client_list, "Client Task List", "DNN    ZZZZ", "DNNA   ZZZZ"},
           {spreadsheet, "Job Task List (spreadsheet)", "DYY-    0001ZZZZ9999",
            "DYY-A   0001ZZZZ9999"}}) {
    SCOPED_TRACE(title);
    // The device letter goes right behind the selection, so each selection must be written at its
    // full width. P goes to the printer and S to the screen.
    const std::string on_paper = print(report, whole + "P");
    EXPECT_EQ(station.next_program(), "PRQMENU");
    EXPECT_EQ(station.handed_over().screen_title, "Print " + title);

    print(report, whole + "S");
    EXPECT_EQ(station.next_program(), "KVBDISPL");
    // The run for the screen leaves in a file the same text that went to paper.
    EXPECT_EQ(station.outputs.report_file, on_paper);

    print(report, narrowed + "P");
    // Any selection other than the report's default leads back to the options. The code list has
    // no options, so both of its selections are equal and it returns to the menu.
    EXPECT_EQ(station.next_program(), narrowed == whole ? "PRQMENU" : "KVBROPTS");
  }
}

}  // namespace
}  // namespace havrel::testing
