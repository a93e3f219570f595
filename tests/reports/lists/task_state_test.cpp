/*
 * Checks how the job list, the spreadsheet and the hold report show a task's completion, status
 * and due date. A test puts records into the agency, calls print() with a report and its selection
 * string, and searches the text that comes back. The selection starts with the option letters and
 * ends with the range of jobs.
 */
#include "reports/lists/list_test.h"

namespace havrel::testing {
namespace {

using TaskState = ListTest;

const std::string one_job = "ACME0001ACME0001";

// The reports read the completion date differently. For "0309  ", which has no year, the job list
// leaves the task out under SNYN but calls it LATE under SYYN, and the spreadsheet says done. In
// the spreadsheet a status of HLD wins over done.
TEST_F(TaskState, EachReportHasItsOwnTestOfCompletion) {
  struct Case {
    std::string completed;
    std::string status;
    bool left_out;
    bool overdue;
    std::string cell;
  };
  for (const auto& [completed, status, left_out, overdue, cell] :
       std::vector<Case>{{"      ", "WIP", false, true, "03/16"},
                         {"030926", "WIP", true, false, " done"},
                         {"000000", "WIP", false, false, " done"},
                         {"0309  ", "WIP", true, true, " done"},
                         {"    26", "WIP", false, false, "03/16"},
                         {"      ", "HLD", false, false, " held"},
                         {"030926", "HLD", true, false, " held"}}) {
    SCOPED_TRACE(completed + status);
    put_task({.key = "ACME0001100", .status = status, .completed = completed});
    EXPECT_EQ(print(job_list, "SNYN" + one_job).find("Layout") == std::string::npos, left_out);
    EXPECT_EQ(print(job_list, "SYYN" + one_job).find("LATE") != std::string::npos, overdue);
    EXPECT_THAT(print(spreadsheet, "SNN/" + one_job), HasSubstr("F   " + cell));
  }
}

TEST_F(TaskState, WithoutAControlRecordABlankStatusIsHeldAndTheIndicatorsAreArrows) {
  put_five_tasks();
  put_task({.key = "ACME0001300", .due = "031726"});
  agency.remove(control_record::file, "X");

  const std::string jobs = print(job_list, "SYYN" + one_job);
  EXPECT_THAT(jobs, HasSubstr(" <--------\n Copy"));
  EXPECT_THAT(jobs, HasSubstr("03-17-26" + blanks(30) + "\n ** Not"));
  EXPECT_THAT(jobs, HasSubstr(" <-       \n<end>"));
  EXPECT_THAT(print(hold_report, "SJ" + one_job), HasSubstr("---\n Copy"));
  EXPECT_THAT(print(spreadsheet, "SNN/" + one_job), HasSubstr("Opened   How\n"));
}

TEST_F(TaskState, TheSpreadsheetNeverTakesABlankStatusForHeld) {
  // Category 100 is the task part of the key ACME0001100 put below. As that task has no due date
  // either, its cell shows the bare slash of an empty date.
  agency.put(control_record::file,
             {{control_record::report_category(10), "100"}, {control_record::record_key, "X"}});
  put_task({.key = "ACME0001100", .due = "", .status = "   "});
  EXPECT_THAT(print(spreadsheet, "SNN/" + one_job), HasSubstr("F     /   \n"));
}

TEST_F(TaskState, TheSpreadsheetTakesOnlyASeparatorThatPrints) {
  put_five_tasks();
  // Backslash, 0x7F and 0x1F fall back to the slash, while 0xFA prints as the middle dot that it
  // is in code page 437.
  for (const auto& [option, row] : {std::pair{"\\", "01/05/26   F   03/16"},
                                    {"\x7F", "01/05/26   F   03/16"},
                                    {"\x1F", "01/05/26   F   03/16"},
                                    {"\xFA", "01·05·26   F   03·16"},
                                    {" ", "with orde             F   03 16"}}) {
    EXPECT_THAT(print(spreadsheet, std::string("SNN") + option + one_job), HasSubstr(row));
  }
}

TEST_F(TaskState, ATaskFileDeclaredAbsentCountsAsEmpty) {
  put_five_tasks();
  // The tasks stay on file, so the empty reports come from the option alone.
  agency.options.module_files_absent = true;
  EXPECT_THAT(print(job_list, "SYYN" + one_job), HasSubstr("-\n     0 RECORDS PRINTED.\n"));
  EXPECT_THAT(print(spreadsheet, "SNN/" + one_job), HasSubstr("01/05/26   F  \n"));
}

}  // namespace
}  // namespace havrel::testing
