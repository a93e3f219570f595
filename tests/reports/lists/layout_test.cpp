/*
 * Prints each list from the same five tasks and compares the whole printout with a picture of it,
 * so a shift by one column or one line fails. A test may change the agency's options or add
 * records; print() then runs the list with a selection string, and printout() turns the picture
 * into the expected text. The bar at the end of a picture line makes trailing blanks visible, and
 * a number such as x35 after it stands for that many equal lines. Today is 17 March 2026
 * throughout, which decides what is late.
 */
#include "reports/lists/list_test.h"

namespace havrel::testing {
namespace {

/// The printout of groups that take a page each. An empty line sets the groups' pictures apart, and
/// the first line of each is what stands for "<title>" in the header.
std::string group_pages(std::string_view header, std::string_view groups) {
  // Element 0 is the header above the group's title, with the start of the page, and element 1 the
  // lines below it.
  const std::vector<std::string> around_title = split(printout(header), "<title>\n");
  std::string text;
  // Blank lines of a printout still have their bar in the picture, so only a truly empty line
  // parts two groups.
  for (const std::string& group : split(groups, "\n\n")) {
    // No line end follows the mark: the next page starts on the same line, as it does in the
    // printout.
    if (!text.empty()) text += "<eject>";
    std::string page = printout(group);
    // The group's first line is its title, so the rest of the header goes in right after the first
    // line end. The header is the same for all groups, which means that each one starts again at
    // page 1.
    page.insert(page.find('\n') + 1, around_title.at(1));
    text += around_title.at(0) + page;
  }
  return text;
}

class ListLayout : public ListTest {
 protected:
  ListLayout() { put_five_tasks(); }
};

// The tasks come by due date and show each state a line can be in. ACME-0002 is completed and has
// no mark; BOLT-0001 was due on 12 March but is on hold, so it is not called late; the task due on
// the 16th is late and the one due on the 17th is for today. The totals are 9999 + 3 + 12 = 10,014
// hours and 999,999 + 40 + 250 = 1,000,289 dollars. A missing status is left blank, while a code
// that is not on file says so.
TEST_F(ListLayout, CompanyListOnOneLineWithTotalsAboveTheJobList) {
  EXPECT_EQ(print(company_list, "SYYL" + whole_company), printout(R"(
<start>|
17MAR26  14:05                                           COMPANY TASK LIST                                                Page    1|
TA                                                          Test Agency                                                            |
|
                                                            (all Tasks)|
                                                         (all Departments)|
                                                       (for Empls.     -ZZZ)|
            (for Due Dates 01-01-00 thru 12-31-99  and Client-Job      -0001 thru ZZZZ-9999   including completed tasks)|
|
 Task             Clnt Job   Status        Dpt  Employee      Est hrs/$              Due       In        Complete  Indicator|
 ---------------  ---- ----  ------------  ---  ------------  ---------------------  --------  --------  --------  ---------|
 Layout and fini  ACME-0002  Work is in p  ART  Marguerite F  9999.00    999,999.00  03-10-26  03-01-26  03-09-26           |
 Copy             BOLT-0001  On hold       CPY  Bo Li            3.00         40.00  03-12-26  03-04-26                     |
 Layout and fini  ACME-0001  Work is in p  ART  Marguerite F    12.00        250.00  03-16-26  03-02-26            << LATE !|
 Copy             ACME-0001                CPY  Unassigned       0.00          0.00  03-17-26                      << TODAY |
 ** Not a billin  LOST-0009  *** Not in f  XXX  * Not in Emp     0.00          0.00  04-01-26                               |
 ---------------------------------------------------|
 Total estimates   10,014.00 hrs.     $ 1,000,289.00|
| x35
 ----------------CLIENT-----------------------------JOB---------------------------------------------------------------------|
 ACME-0002  Acme Consolidated Manufacturing.   Poster                                            |
 BOLT-0001                                                                                       |
 ACME-0001  Acme Consolidated Manufacturing.   Spring catalogue with order form and dealer inlay.|
 LOST-0009  *** Not in file ***                *** Not in Job file ***                           |
<end><eject>|
)"));
}

// The selection reads, after its four letters, tasks 100-999, departments ART-XXX, employees
// 012-777, due dates 031526 to 040226 and the two client-jobs. Its dates stay month first even
// when the list prints day first, so 031526 shows as 15-03-26. Two tasks remain: BOLT was due too
// early, ACME-0002 is completed and due too early, and the copy for ACME-0001 belongs to employee
// 000, below 012. The names stand on the lines themselves, so no job list follows.
TEST_F(ListLayout, CompanyListOnTwoLinesNarrowedDayFirst) {
  agency.options.date_order = DateOrder::day_first;
  EXPECT_EQ(print(company_list, "DNYD100999ARTXXX012777031526040226ACME0001LOST0009"), printout(R"(
<start>|
17MAR26  14:05                                           COMPANY TASK LIST                                                Page    1|
TA                                                          Test Agency                                                            |
|
                                                       (for Tasks   100-999)|
                                                       (for Depts.  ART-XXX)|
                                                       (for Empls.  012-777)|
            (for Due Dates 15-03-26 thru 02-04-26  and Client-Job  ACME-0001 thru LOST-0009   excluding completed tasks)|
|
 Client                             Task|
   Job                              Status        Dpt  Employee      Est hrs/$              Due       In        Complete  Indicator|
 ---------------------------------  ------------  ---  ------------  ---------------------  --------  --------  --------  ---------|
 ACME  Acme Consolidated Manufactu  Layout and f|
   0001  Spring catalogue with ord  Work is in p  ART  Marguerite F    12.00        250.00  16-03-26  02-03-26            << LATE !|
|
 LOST  *** Not in file ***          ** Not a bil|
   0009  *** Not in Job file ***    *** Not in f  XXX  * Not in Emp     0.00          0.00  01-04-26                               |
|
 ---------------------------------------------------|
 Total estimates       12.00 hrs.     $       250.00|
|
<end><eject>|
)"));
}

TEST_F(ListLayout, HoldReportByDueDate) {
  // This task and the next have the client, job and category of two of the five, now with the
  // status HLD. Together with BOLT's that makes three on hold.
  put_task({"LOST0009999", "030126", "XXX", "000", "HLD"});
  put_task({"ACME0001100", "031626", "ART", "012", "HLD", "030226"});
  // After the two letters the selection gives the lowest client-job, four blanks and 0001, and the
  // highest, ZZZZ9999. The order is by due date, 1, 12 and 16 March, which puts LOST first
  // although its code is the last of the three.
  EXPECT_EQ(print(hold_report, "DD    0001ZZZZ9999"), printout(R"(
<start>|
17MAR26  14:05                                      TASKS ON HOLD REPORT                                           Page    1|
TA                                                      Test Agency                                                         |
|
                                          (for Client-Job     -0001 thru ZZZZ-9999)|
|
 Task                       Client               Job                             Dpt  Employee           Due       In|
 -------------------------  -------------------- ------------------------------  ---  ---------------    --------  --------|
 ** Not a billing category  LOST *** Not in file 0009 *** Not in Job file ***    XXX  Unassigned         03-01-26          |
|
 Copy                       BOLT                 0001                            CPY  Bo Li              03-12-26  03-04-26|
|
 Layout and finished art..  ACME Acme Consolidat 0001 Spring catalogue with ord  ART  Marguerite Feat    03-16-26  03-02-26|
|
<end><eject>|
)"));
}

// The selection is the device alone. ZZZ, the status that one of the tasks carries, is no record
// of this file and so is not listed.
TEST_F(ListLayout, StatusCodeList) {
  EXPECT_EQ(print(code_list, "P"), printout(R"(
<start>|
17MAR26  14:05               STATUS CODE LIST                     Page    1|
TA                              Test Agency                                |
|
|
|
                      Status Code     Description|
                      -----------     ---------------------|
                          HLD         On hold              |
                          WIP         Work is in progress. |
<end><eject>|
)"));
}

TEST_F(ListLayout, DepartmentListOnOneLine) {
  EXPECT_EQ(print(department_list, "SYYLARTART123126"), printout(R"(
<start>|
17MAR26  14:05                                       DEPARTMENT TASK LIST                                            Page    1|
TA                                                       Test Agency                                                          |
 |
                                                    (for ART  Art Studio)|
                                                 (including  completed tasks)|
                                              (including tasks through 12-31-26)|
 |
 Task                  Clnt Job   Status           Assigned to           Est hrs    Due        In     Complete  Indicator|
 --------------------  ---- ----  ---------------  --------------------  -------  --------  --------  --------  ---------|
 Layout and finished   ACME-0002  Work is in prog  Marguerite Featherst  9999.00  03-10-26  03-01-26  03-09-26           |
 Layout and finished   ACME-0001  Work is in prog  Marguerite Featherst    12.00  03-16-26  03-02-26            << LATE !|
| x43
 ----------------CLIENT-----------------------------JOB------------------------------------------------------------------|
 ACME-0002  Acme Consolidated Manufacturing.   Poster                                            |
 ACME-0001  Acme Consolidated Manufacturing.   Spring catalogue with order form and dealer inlay.|
<end><eject>|
)"));
}

TEST_F(ListLayout, DepartmentListOnTwoLinesDayFirst) {
  agency.options.date_order = DateOrder::day_first;
  // Holds what all the department pages share. The date 040126 of the selection appears as
  // 01-04-26, since only the printed form follows the option.
  const std::string_view header = R"(
<start>|
17MAR26  14:05                                       DEPARTMENT TASK LIST                                            Page    1|
TA                                                       Test Agency                                                          |
 |
<title>|
                                                 (excluding  completed tasks)|
                                              (including tasks through 01-04-26)|
 |
 Client                           Task|
   Job                            Status                Assigned to           Est hrs    Due        In     Complete  Indicator|
 -------------------------------  --------------------  --------------------  -------  --------  --------  --------  ---------|
)";
  // Six blanks for the first and last department mean all of them, each on a page of its own. The
  // task due on 1 April is in, so the last due date counts as inside the range. CPY is on file
  // without a name and shows -BLANK-, which is not the same as XXX, which is not on file at all.
  EXPECT_EQ(print(department_list, "D YD      040126"), group_pages(header, R"(
                                                    (for ART  Art Studio)|
 ACME  Acme Consolidated Manufac  Layout and finished   |
   0002  Poster                   Work is in progress.  Marguerite Featherst  9999.00  10-03-26  01-03-26  09-03-26           |
 |
 ACME  Acme Consolidated Manufac  Layout and finished   |
   0001  Spring catalogue with o  Work is in progress.  Marguerite Featherst    12.00  16-03-26  02-03-26            << LATE !|
 |

                                                     (for CPY  -BLANK-)|
 BOLT                             Copy                  |
   0001                           On hold               Bo Li                    3.00  12-03-26  04-03-26                     |
 |
 ACME  Acme Consolidated Manufac  Copy                  |
   0001  Spring catalogue with o                        Unassigned               0.00  17-03-26                      << TODAY |
 |

                                               (for XXX  *** Not in file ***)|
 LOST  *** Not in file ***        ** Not a billing cat  |
   0009  *** Not in Job file ***  *** Not in file ***   * Not in Employee fi     0.00  01-04-26                               |
 |
<end><eject>|
)"));
}

// Blanks to ZZZ take in every employee, and each gets a page, also 000 for the tasks that nobody
// has yet. The pages come by employee number and the tasks on a page by due date, as the two of
// 012 show.
TEST_F(ListLayout, EmployeeListOnOneLine) {
  const std::string_view header = R"(
<start>|
17MAR26  14:05                                         EMPLOYEE TASK LIST                                               Page    1|
TA                                                         Test Agency                                                           |
 |
<title>|
                                                   (including completed tasks)|
                                               (including tasks through  12-31-26)|
 |
 Task                           Clnt Job  Status              Est hrs  Due       In        Complete  Indicator   Updated Status|
 ------------------------------ ---- ---- ------------------- -------  --------  --------  --------  ---------   --------------|
)";
  // Each title is centred by its own length, so its indent differs from page to page and belongs
  // to the group's picture, not to the shared header. Category and status are shown with their
  // codes here; a status that is not on file keeps its code, ZZZ, in front of the text.
  EXPECT_EQ(print(employee_list, "SYY    ZZZ123126"), group_pages(header, R"(
                                                      (for 000  Unassigned)|
 200 Copy                       ACME-0001                        0.00  03-17-26                      << TODAY    ______________|

                                              (for 012  Marguerite Featherstone..)|
 100 Layout and finished art..  ACME-0002 WIP Work is in prog 9999.00  03-10-26  03-01-26  03-09-26              ______________|
 100 Layout and finished art..  ACME-0001 WIP Work is in prog   12.00  03-16-26  03-02-26            << LATE !   ______________|

                                                        (for 020  Bo Li)|
 200 Copy                       BOLT-0001 HLD On hold            3.00  03-12-26  03-04-26                        ______________|

                                               (for 777  * Not in Employee file *)|
 999 ** Not a billing category  LOST-0009 ZZZ *** Not in file    0.00  04-01-26                                  ______________|
<end><eject>|
)"));
}

// With 012 as the first employee and blanks as the last, the list is for 012 alone: tasks of 020
// and 777 are due in time but do not appear. Of the two tasks of 012 the completed one is left out
// by the N in second place.
TEST_F(ListLayout, EmployeeListOnTwoLinesDayFirst) {
  agency.options.date_order = DateOrder::day_first;
  EXPECT_EQ(print(employee_list, "DNYD012   040126"), printout(R"(
<start>|
17MAR26  14:05                                         EMPLOYEE TASK LIST                                               Page    1|
TA                                                         Test Agency                                                           |
 |
                                              (for 012  Marguerite Featherstone..)|
                                                   (excluding completed tasks)|
                                               (including tasks through  01-04-26)|
 |
 Client                                  Task|
   Job                                   Status                 Est hrs  Due       In        Complete  Indicator   Updated Status|
 --------------------------------------  ---------------------- -------  --------  --------  --------  ---------   --------------|
 ACME  Acme Consolidated Manufacturing.  100 Layout and finishe |
   0001  Spring catalogue with order fo  WIP Work is in progres   12.00  16-03-26  02-03-26            << LATE !   ______________|
 |
<end><eject>|
)"));
}

TEST_F(ListLayout, DueReportOnOneLine) {
  EXPECT_EQ(print(due_report, "SYYL123126   ZZZ      "), printout(R"(
<start>|
17MAR26  14:05                                       TASK DUE REPORT                                             Page    1|
TA                                                     Test Agency                                                        |
 |
                                              (for Due Dates thru  12-31-26)|
                                                   (for Empls.    -ZZZ)|
                                                    (all  Departments)|
                                               (including  completed tasks)|
 |
 Task             Clnt Job   Status           Dpt  Employee            Due       In        Complete  Indicator|
 ---------------  ---- ----  ---------------  ---  ------------------  --------  --------  --------  ---------|
 Layout and fini  ACME-0002  Work is in prog  ART  012Marguerite Feat  03-10-26  03-01-26  03-09-26           |
 Copy             BOLT-0001  On hold          CPY  020Bo Li            03-12-26  03-04-26                     |
 Layout and fini  ACME-0001  Work is in prog  ART  012Marguerite Feat  03-16-26  03-02-26            << LATE !|
 Copy             ACME-0001                   CPY  000Unassigned       03-17-26                      << TODAY |
 ** Not a billin  LOST-0009  *** Not in file  XXX  777* Not in Employ  04-01-26                               |
| x37
 ----------------CLIENT-----------------------------JOB-------------------------------------------------------|
 ACME-0002  Acme Consolidated Manufacturing.   Poster                                            |
 BOLT-0001                                                                                       |
 ACME-0001  Acme Consolidated Manufacturing.   Spring catalogue with order form and dealer inlay.|
 LOST-0009  *** Not in file ***                *** Not in Job file ***                           |
<end><eject>|
)"));
}

// The range ends on 16 March, for employees 012-020 and departments ART-CPY. The task due on that
// very day is still listed. The copy for ACME-0001 falls out twice over, as it is due on the 17th
// and belongs to employee 000; ACME-0002 is left out because it is completed.
TEST_F(ListLayout, DueReportOnTwoLinesDayFirst) {
  agency.options.date_order = DateOrder::day_first;
  EXPECT_EQ(print(due_report, "DNYD031626012020ARTCPY"), printout(R"(
<start>|
17MAR26  14:05                                       TASK DUE REPORT                                             Page    1|
TA                                                     Test Agency                                                        |
 |
                                              (for Due Dates thru  16-03-26)|
                                                   (for Empls. 012-020)|
                                                   (for Depts. ART-CPY)|
                                               (excluding  completed tasks)|
 |
 Client                                  Task|
   Job                                   Status           Dpt  Employee            Due       In        Complete  Indicator|
 --------------------------------------  ---------------  ---  ------------------  --------  --------  --------  ---------|
 BOLT                                    Copy           |
   0001                                  On hold          CPY  020Bo Li            12-03-26  04-03-26                     |
 |
 ACME  Acme Consolidated Manufacturing.  Layout and fini|
   0001  Spring catalogue with order fo  Work is in prog  ART  012Marguerite Feat  16-03-26  02-03-26            << LATE !|
 |
<end><eject>|
)"));
}

// Here the jobs follow one another on a single page, each under a heading of its own, so the
// picture needs no group pages. They come by client and job: ACME-0001 is ahead of ACME-0002
// although the latter's task is due first. The headings tell a record without a name, -BLANK-,
// from one that is not on file.
TEST_F(ListLayout, JobList) {
  EXPECT_EQ(print(job_list, "SYYN    0001ZZZZ9999"), printout(R"(
<start>|
17MAR26  14:05                                          JOB TASK LIST                                               Page    1|
TA                                                       Test Agency                                                         |
 |
                                                 (including completed tasks)|
 |
 Task                            Dept  Employee         Status               Est hrs   Due       In        Complete Indicator|
 ------------------------------  ----  ---------------  -------------------  -------   --------  --------  -------- ---------|
 |
         (for ACME  Acme Consolidated Manufacturing.   Job 0001  Spring catalogue with order form and dealer inlay.)|
 |
 Layout and finished art..        ART  Marguerite Feat  Work is in progress    12.00   03-16-26  03-02-26           << LATE !|
 Copy                             CPY  Unassigned                               0.00   03-17-26                     << TODAY |
 |
         (for ACME  Acme Consolidated Manufacturing.   Job 0002  Poster)|
 |
 Layout and finished art..        ART  Marguerite Feat  Work is in progress  9999.00   03-10-26  03-01-26  03-09-26          |
 |
         (for BOLT  -BLANK-   Job 0001  -BLANK-)|
 |
 Copy                             CPY  Bo Li            On hold                 3.00   03-12-26  03-04-26                    |
 |
         (for LOST  *** Not in file ***   Job 0009  *** Not in Job file ***)|
 |
 ** Not a billing category        XXX  * Not in Employ  *** Not in file ***     0.00   04-01-26                              |
<end><eject>|
)"));
}

TEST_F(ListLayout, ClientList) {
  const std::string_view header = R"(
<start>|
17MAR26  14:05                                           CLIENT TASK LIST                                                 Page    1|
TA                                                          Test Agency                                                            |
 |
<title>|
                                                    (including completed tasks)|
 |
 Task                 Job                             Dept Employee        Status           Due       In        Complete  Indicator|
 -------------------- ------------------------------- ---- --------------- ---------------  --------  --------  --------  ---------|
)";
  // The selection runs from a blank client to ZZZZ, with a page for each client. Within a page the
  // job number decides before the due date: both tasks of job 0001, due on the 16th and 17th,
  // precede that of job 0002, due on the 10th.
  EXPECT_EQ(print(client_list, "SYY    ZZZZ"), group_pages(header, R"(
                                           (for ACME  Acme Consolidated Manufacturing.)|
 Layout and finished  0001 Spring catalogue with orde  ART Marguerite Feat Work is in prog  03-16-26  03-02-26            << LATE !|
 Copy                 0001 Spring catalogue with orde  CPY Unassigned                       03-17-26                      << TODAY |
 Layout and finished  0002 Poster                      ART Marguerite Feat Work is in prog  03-10-26  03-01-26  03-09-26           |

                                                        (for BOLT  -BLANK-)|
 Copy                 0001                             CPY Bo Li           On hold          03-12-26  03-04-26                     |

                                                  (for LOST  *** Not in file ***)|
 ** Not a billing cat 0009 *** Not in Job file ***     XXX * Not in Employ *** Not in file  04-01-26                               |
<end><eject>|
)"));
}

TEST_F(ListLayout, SpreadsheetWithCompletedJobsAndLegend) {
  // A job with neither a client record nor any task. It still gets its line, with empty columns
  // for the categories.
  put_job("GONE0001", "No client");
  // The rows are jobs on file, so LOST-0009, which only a task mentions, has none, and its
  // category 999 gets no column. A cell shows the due date of the task, or "done" once it is
  // completed and "held" while it is on hold. The fourth character of the selection, a slash,
  // parts the dates. The 41 blank lines put the legend at the foot of the page.
  EXPECT_EQ(print(spreadsheet, "SYY/    0001ZZZZ9999"), printout(R"(
<start>|
17MAR26  14:05                                          JOB TASK LIST                                                Page    1|
TA                                                       Test Agency                                                          |
 |
 Client/Job                            Opened   How   100    200   Complete|
 -----------------------------------  --------  ---  -----  -----  --------|
 ACME Acme Consolidated Manufacturin|
     0001 Spring catalogue with orde  01/05/26   F   03/16  03/17          |
     0002 Poster                      02/03/26   F    done         03/11/26|
 |
 BOLT                               |
     0001                                        F           held          |
 |
 GONE *** Not in file ***           |
     0001 No client                              F                         |
 | x41
----------------------------------------------------------------------------------------------------------------------------------|
100=Layout and finished   200=Copy                                                                                                 |
                                                                                                                                   |
<end><eject>|
)"));
}

TEST_F(ListLayout, SpreadsheetDoubleSpacedDayFirst) {
  agency.options.date_order = DateOrder::day_first;
  // D leaves two blank lines after a client's jobs instead of one. The first N drops the completed
  // job 0002 together with the Complete column, and the second N the legend. The point is now the
  // date separator, and the opening date 01/05/26 of the test above turns into 05.01.26, as the
  // day comes first.
  EXPECT_EQ(print(spreadsheet, "DNN.    0001ZZZZ9999"), printout(R"(
<start>|
17MAR26  14:05                                          JOB TASK LIST                                                Page    1|
TA                                                       Test Agency                                                          |
 |
 Client/Job                            Opened   How   100    200 |
 -----------------------------------  --------  ---  -----  -----|
 ACME Acme Consolidated Manufacturin|
     0001 Spring catalogue with orde  05.01.26   F   16.03  17.03 |
 |
 |
 BOLT                               |
     0001                                        F           held |
 |
 |
<end><eject>|
)"));
}

}  // namespace
}  // namespace havrel::testing
