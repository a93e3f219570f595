/*
 * Drives the task program with scripts of keys, then checks the screen, the cursor and the records
 * that reached the file. Every test but the last goes through run, which starts the program on the
 * fixture's clients, jobs and codes; records and options that a test needs are put in place before
 * that. Scripts walk through the fields mostly one Enter at a time, so a field added or moved
 * shifts what the later keys hit.
 */
#include "runtime/help_file.h"
#include "tasks/task_form.h"
#include "tasks/task_test.h"

namespace havrel::testing {
namespace {

class TaskEntry : public TaskTest {
 protected:
  /// From the task field: keys a task that is due on 04-05-26, and saves it.
  void add(const std::string& task_code) {
    // The two Enters after the code's own pass both estimates, and the second one after "art"
    // accepts JD, the employee that the department record supplies. F9 saves from the last part of
    // the due date without walking through the remaining fields.
    press(task_code + "<Enter><Enter><Enter>art<Enter><Enter>4<Enter>5<Enter>26<F9>");
  }

  /// From the start of a change to the first part of the in date.
  static constexpr std::string_view to_in_date =
      "<F2><Enter><Enter><Enter><Enter><Enter><Enter><Enter><Enter>";

  // The key takes 11 characters, the due date 6, department and employee 3 each, so offset 23 is
  // the in date. The 15 characters are in date 6, completion date 6 and status 3.
  std::string stored_dates_and_status() { return stored().at(0).substr(23, 15); }
};

TEST_F(TaskEntry, AddsTasksToOneJobAndListsTheLastThree) {
  run("<F1>acme<Enter>1<Enter>10<Enter>8<Enter>1200<Enter>art<Enter>");
  EXPECT_EQ(screen.row(12), "    Employee     JD_      Jane Doe");
  press("<Enter>4<Enter>5<Enter>26<Enter>3<Enter>17<Enter>26<Enter><Enter><Enter>");
  // NEW comes from the control record. The ten digits after it are not typed either: they are the
  // date and time of saving, 03-17-26 at 14:05.
  EXPECT_THAT(stored(), ElementsAre("ACME0001010040526ARTJD 031726      NEW0317261405   8  1200"));

  EXPECT_EQ(screen.cursor(), (Position{7, 18}));
  EXPECT_THAT(screen.row(4), StartsWith("    Client       ACME     ACME Company"));
  EXPECT_THAT(screen.row(5), StartsWith("    Job          0001     ACME brochure"));
  EXPECT_EQ(screen.row(16), "    Status       NEW      Not started");
  EXPECT_EQ(screen.row(18),
            "  │010     8       1200  ART JD   04-05-26  03-17-26    -  -    NEW  ACME-0001│");
  EXPECT_EQ(screen.row(19),
            "  ░                                 -  -      -  -      -  -             -    ░");
  EXPECT_EQ((screen.grid()[{19, 4}].attribute), agency.options.normal.attribute());

  // These codes are out of key order, so the window proves that it keeps the order of entry: 010
  // has scrolled off and 030 still stands before 020.
  for (const char* task_code : {"30", "20", "40"}) add(task_code);
  EXPECT_EQ(window(), "030 020 040");
  EXPECT_EQ(stored().size(), 4U);

  press("<Esc><F1>");
  EXPECT_EQ(screen.cursor(), (Position{4, 18}));
  EXPECT_EQ(screen.text_at({4, 18}, 4) + screen.text_at({5, 18}, 4), "____    ");
  EXPECT_EQ(window(), "030 020 040");
}

TEST_F(TaskEntry, ListsOnlyTheTasksThatTheFileTook) {
  put_job("ACME", 1);
  run("<F1>acme<Enter>1<Enter>");
  add("1");
  EXPECT_THAT(screen.row(25), HasSubstr("Record already exists."));
  // Esc drops the refused entry, and the two Enters accept client and job as they stand. That
  // returns the cursor to the task field, where add has to start.
  press("<Esc><Enter><Enter>");
  add("2");

  EXPECT_THAT(stored(), ElementsAre(task("ACME0001001"), StartsWith("ACME0001002040526ART")));
  EXPECT_THAT(screen.row(18), StartsWith("  │002                   ART JD   04-05-26"));
  EXPECT_EQ(screen.row(19),
            "  ░                                 -  -      -  -      -  -             -    ░");
  press("<Esc><F1>");
  EXPECT_EQ(window(), "002        ");
}

TEST_F(TaskEntry, RefusesCodesThatAreNotOnFile) {
  struct Case {
    int row;
    std::string wrong, text, right;
  };
  // With a 000 record on file, the check of row 12 below shows that "Unassigned" takes precedence
  // over the name in the file.
  agency.put(employee_record::file, "000Somebody on file");
  run("<F1>");
  // The cases follow the order of the fields and depend on each other, as each right value leads
  // to the next case's field. For row 7, "1" and three Enters pass the task and both estimates to
  // reach row 11. WIP has no Enter, so nothing is saved.
  for (const Case& field :
       std::vector<Case>{{4, "NOPE", "*** Not in file ***", "ACME<Enter>"},
                         {5, "2", "*** Not in Job file ***", "1<Enter>"},
                         {7, "999", "** Not a billing category", "1<Enter><Enter><Enter>"},
                         {11, "XXX", "*** Not in file ***", "ART<Enter>"},
                         {12, "XXX", "* Not in Employee file *",
                          "0<Enter>1<Enter>1<Enter>26<Enter><Enter><Enter>"},
                         {16, "XXX", "*** Not in file ***", "WIP"}}) {
    press(field.wrong + "<Enter>");
    EXPECT_THAT(screen.text_at({field.row, 27}, 32), StartsWith(field.text));
    EXPECT_EQ(screen.cursor(), (Position{field.row, 18}));
    EXPECT_EQ(screen.take_beeps(), 1);
    press(field.right);
  }
  EXPECT_EQ(screen.row(12), "    Employee     000      Unassigned");
  EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(TaskEntry, CutsTheNamesItHoldsAndReadsTheOthersWhole) {
  // This is one record more than the program holds of each kind, 500 categories and 200 employees.
  // A held name is cut to 20 characters, exactly "Twenty letters long,", while 501 and 201 are
  // read from the file and keep the whole name.
  agency.at_once([&] {
    for (int number = 1; number <= 501; ++number) {
      agency.put(billing_category_record::file, code(number) + "Twenty letters long, more");
    }
    for (int number = 1; number <= 201; ++number) {
      agency.put(employee_record::file, code(number) + "Twenty letters long, more");
    }
  });
  run("<F1>ACME<Enter>1<Enter>500<Enter>");
  EXPECT_TRUE(screen.has_shown("*** Reading Billing Categories/Employees ***"));
  EXPECT_EQ(screen.row(7), "    Task         500      Twenty letters long,");
  press("<Up>501<Enter><Enter><Enter>art<Enter>");
  EXPECT_EQ(screen.row(7), "    Task         501      Twenty letters long, more");

  // The table holds the employees 001 to 200; JD and MX sort after them.
  press("200<Enter>");
  EXPECT_EQ(screen.row(12), "    Employee     200      Twenty letters long,");
  press("<Up>201<Enter>");
  EXPECT_EQ(screen.row(12), "    Employee     201      Twenty letters long, more");
  press("<Up>jd<Enter>");
  EXPECT_EQ(screen.row(12), "    Employee     JD       Jane Doe");
  EXPECT_EQ(screen.cursor(), (Position{13, 18}));
}

TEST_F(TaskEntry, LeavesTheStatusBlankWhereTheControlRecordHoldsNone) {
  // Three zero bytes count as no status, so the F9 in add stops at the status field instead of
  // saving.
  agency.put(control_record::file, {{control_record::initial_status, std::string(3, '\0')},
                                    {control_record::record_key, "X"}});
  run("<F1>ACME<Enter>1<Enter>");
  add("10");
  EXPECT_EQ(screen.cursor(), (Position{16, 18}));
  EXPECT_THAT(stored(), IsEmpty());
}

TEST_F(TaskEntry, OffersOnlyTheJobsOfTheClient) {
  run("<F1><F2><Down><Enter><F2>");
  EXPECT_THAT(screen.text(), HasSubstr("BOLT brochure"));
  EXPECT_THAT(screen.text(), Not(HasSubstr("ACME")));
  EXPECT_THAT(screen.text(), Not(HasSubstr("COLA")));
  press("<Enter>");
  EXPECT_THAT(screen.row(5), StartsWith("    Job          0001     BOLT brochure"));
}

TEST_F(TaskEntry, CompletesAndReopensATaskInEitherDateOrder) {
  for (const DateOrder order : {DateOrder::month_first, DateOrder::day_first}) {
    const bool day_first = order == DateOrder::day_first;
    const std::string march_20 =
        day_first ? "20<Enter>3<Enter>26<Enter>" : "3<Enter>20<Enter>26<Enter>";
    agency.options.date_order = order;
    // Puts the same key back as an open task, because the first pass leaves it with an in date and
    // the status WIP.
    put_job("ACME", 1);
    run("<F4><F9>");

    // A single Enter passes an in date that is wholly blank, so the typed date lands in the
    // completion date. Completing the task also blanks its status NEW.
    press(std::string(to_in_date) + "<Enter>" + march_20);
    EXPECT_EQ(stored_dates_and_status(), "      032026   ");
    EXPECT_EQ(screen.text_at({19, 35}, 28),
              day_first ? "31-12-26    -  -    20-03-26" : "12-31-26    -  -    03-20-26");

    // Two blanks over the first part empty the whole completion date, which reopens the task.
    press(std::string(to_in_date) + march_20 + "  <Enter><Enter>");
    EXPECT_EQ(screen.cursor(), (Position{16, 18})) << "an open task needs a status";
    press("wip<Enter>");
    EXPECT_EQ(stored_dates_and_status(), "032026      WIP");

    // The in date is filled by now and takes three Enters, one for each part.
    press(std::string(to_in_date) + "<Enter><Enter><Enter>3<F9>");
    EXPECT_EQ(screen.cursor(), (Position{15, 21})) << "part of a date is not saved";
    EXPECT_EQ(stored_dates_and_status(), "032026      WIP");
  }
}

TEST_F(TaskEntry, AsksAfreshForTheStatusOfAReopenedTaskThatStillHadOne) {
  // Completing a task blanks its status, but this record holds both 032026 and WIP. Once the date
  // is emptied, the old WIP must not pass as the answer, so F9 stops at the status and the record
  // stays unchanged.
  agency.put(task_record::file, "ACME0001001123126ARTJD       032026WIP");
  run("<F4><F9>" + std::string(to_in_date) + "<Enter>  <F9>");
  EXPECT_EQ(screen.cursor(), (Position{16, 18}));
  EXPECT_EQ(stored_dates_and_status(), "      032026WIP");
}

TEST_F(TaskEntry, ChangesATaskWhoseClientAndJobHaveLeftTheirFiles) {
  put_job("GONE", 1);
  run("<F4><F9><F2>");
  EXPECT_EQ(screen.cursor(), (Position{7, 18}));
  EXPECT_EQ(screen.row(22), "");
  press("<Enter>5<F9>");
  EXPECT_THAT(stored(), ElementsAre("GONE0001001123126ARTJD             NEW0317261405   5"));
}

TEST_F(TaskEntry, ProtectsFilledEstimatesWhereEstimatingIsInstalled) {
  agency.options.estimating = EstimatingModule::installed;
  put_job("ACME", 2);
  // Replaces task 001 with one that has 12 estimated hours and leaves 002 without any. Enter from
  // the task field therefore skips row 9 for 001 but stops there for 002.
  agency.put(task_record::file, task("ACME0001001") + "  12");
  run("<F4><F9><F2><Enter>");
  EXPECT_EQ(screen.cursor(), (Position{10, 18}));
  press("<F9><Down><F2><Enter>");
  EXPECT_EQ(screen.cursor(), (Position{9, 18}));
}

TEST_F(TaskEntry, LetsEveryFieldBeSearchedForAfterAChangeHasClosedSome) {
  put_job("ACME", 1);
  put_job("BOLT", 1);
  run("<F4><F9>");
  press(std::string(to_in_date) + "<Enter>3<Enter>20<Enter>26<Enter><Esc><F4>");
  // Sixteen Enters cross seven single fields and three dates of three parts; a field still closed
  // would throw the count off. NEW then finds BOLT, since completing ACME's task has blanked its
  // status.
  press_times(16, "<Enter>");
  EXPECT_EQ(screen.cursor(), (Position{16, 18}));
  press("NEW<F9>");
  EXPECT_EQ(shown(), "BOLT 001");
}

TEST_F(TaskEntry, ReturnsToItsCallerWhenTheFilesAreDeclaredAbsent) {
  agency.options.module_files_absent = true;
  run("x");
  EXPECT_TRUE(screen.has_shown("not installed"));
  EXPECT_EQ(station.next_program(), "PRQMENU");
}

TEST(TaskHelp, CoversEveryField) {
  const HelpFile help(build_directory() / "help" / "KQDTASK.HLP");
  EXPECT_THAT(help.about_program().text, Not(IsEmpty()));
  // The fields come from the form itself, so one added there fails here until the help file has
  // both a hint and a text for it.
  for (const FormField& field : task_form().fields) {
    const HelpTopic& topic = help.about_field(field.record_field);
    EXPECT_FALSE(topic.hint.empty() || topic.text.empty()) << field.record_field.name;
  }
}

}  // namespace
}  // namespace havrel::testing
