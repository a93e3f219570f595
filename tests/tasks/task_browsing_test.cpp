/*
 * Checks how the tasks program moves between the tasks and jobs found by a search, and where it
 * stands after deletes, code changes and conflicts with other stations. The tests put records
 * straight on file, drive the program with keys, and compare the selected task, its neighbours and
 * what is stored. Other stations are played by changing the file while the program is open, in
 * some tests at the very moment a message appears. A trigger in the database stands for a delete
 * that is turned down.
 */
#include "platform/database.h"
#include "tasks/task_test.h"

namespace havrel::testing {
namespace {

class TaskBrowsing : public TaskTest {
 protected:
  void put_three_jobs(int tasks_each) {
    for (const char* client : {"ACME", "BOLT", "COLA"}) put_job(client, tasks_each);
  }

  /// Has the database turn down the delete of one task, as another program's trigger would.
  void refuse_delete_of(const std::string& key) {
    // RAISE(IGNORE) skips the row without an error, so the delete appears to succeed and only the
    // number of rows changed gives it away. The key is matched as a prefix of the record.
    Database(agency.directory() / "havrel.db", {agency.clock})
        .execute(
            "CREATE TRIGGER refuse BEFORE DELETE ON KQMASTER WHEN CAST(old.record AS TEXT) LIKE '" +
            key + "%' BEGIN SELECT RAISE(IGNORE); END");
  }

  /// How many tasks Down reaches from the job's first.
  int reachable_tasks() {
    // Reading the beeps also resets them, so this drops those left from earlier keys. Up is then
    // pressed until it beeps at the first task.
    screen.take_beeps();
    while (screen.take_beeps() == 0) press("<Up>");
    int count = 0;
    // The last press, the one that beeps, is counted too and makes up for the task it started on:
    // three tasks give two moves and a beep, which is 3. The selection is left on the last task.
    for (; screen.take_beeps() == 0; ++count) press("<Down>");
    return count;
  }
};

TEST_F(TaskBrowsing, StepsFromJobToJobAndShowsEachOnesFirstTask) {
  put_three_jobs(3);
  run("<F4><F9><Down><F7>");
  EXPECT_EQ(shown(), "BOLT 001");
  press("<F7><Down><F7>");
  EXPECT_THAT(screen.row(25), HasSubstr("End of file"));
  press("x");
  // The three codes after the selected task are the one before it, itself and the one after it,
  // with blanks where there is none. The failed F7 has left the selection on 002.
  EXPECT_EQ(shown() + ' ' + window(), "COLA 002 001 002 003");
  press("<F8>");
  EXPECT_EQ(shown(), "BOLT 001");
  press("<F8><F8>");
  EXPECT_THAT(screen.row(25), HasSubstr("Beginning of file"));
}

TEST_F(TaskBrowsing, TestsOneTaskOfEachJobAndUsesTheTaskCriterionOnce) {
  put_three_jobs(3);
  put_job("DUNE", 3);
  for (const char* key : {"ACME0001002", "BOLT0001001", "DUNE0001001"}) {
    agency.put(task_record::file, task(key, "MX "));
  }
  // The criteria are task 3 and MX. ACME has MX only in its second task and is passed over, so it
  // is the first task that is tested. BOLT matches by its 001, and then 003 is selected. For DUNE
  // the 3 is used up, so F5 shows its 001.
  run("<F4><Enter><Enter>3<Enter><Enter><Enter><Enter>MX<F9>");
  EXPECT_EQ(shown(), "BOLT 003");
  press("<F5>");
  EXPECT_EQ(shown(), "DUNE 001");
}

TEST_F(TaskBrowsing, SelectsTheTaskSearchedForOrSettlesForAnEndOfTheJob) {
  put_job("ACME", 120);
  put_job("BOLT", 3);
  run("<F4>ACME<Enter>1<Enter>100<F9>");
  EXPECT_EQ(shown(), "ACME 100");
  press("<Home>");
  // Home stops at 041, not at 001: from there to the job's last task are 80 tasks.
  EXPECT_EQ(shown(), "ACME 041");
  press("<Esc><F4>BOLT<Enter>1<Enter>100<F9>");
  // Task 100 is past the end of both this job and, as 500, the next one, but the short job falls
  // back to its first task silently, while ACME below goes to its last with a beep.
  EXPECT_EQ(shown(), "BOLT 001");
  EXPECT_EQ(screen.take_beeps(), 0);
  press("<Esc><F4>ACME<Enter>1<Enter>500<F9>");
  EXPECT_EQ(shown(), "ACME 120");
  EXPECT_EQ(screen.take_beeps(), 1);
}

TEST_F(TaskBrowsing, TreatsTasksWithoutAJobNumberAsAJobWhateverSortsBeforeThem) {
  // A tab sorts before a blank, so this job comes ahead of the one whose job number is all blanks.
  // The two must still be kept apart, both in moving and in deleting.
  agency.put(task_record::file, task("ACME\t   001"));
  agency.put(task_record::file, task("ACME    002"));
  run("<F4><F9><F7>");
  EXPECT_EQ(shown() + ' ' + window(), "ACME 002     002    ");
  press("<F8>");
  EXPECT_EQ(shown(), "ACME 001");
  press("<F7><A-F3>y");
  EXPECT_THAT(stored_keys(), ElementsAre("ACME\t   001"));
}

TEST_F(TaskBrowsing, GoesOnNextToWhatWasDeleted) {
  struct Case {
    std::string keys, shown_and_window;
    std::size_t tasks_left;
  };
  // After one task goes, the next is selected, or the one before if it was the last. After a whole
  // job goes, the next job follows, unless there is none or the job was reached with F8; then it
  // is the job before. ACME reached with F8 has none before it, so BOLT is shown. Answering n
  // deletes nothing.
  for (const Case& deletion : std::vector<Case>{{"<F3>y", "ACME 002     002 003", 8},
                                                {"<Down><F3>y", "ACME 003 001 003    ", 8},
                                                {"<End><F3>y", "ACME 002 001 002    ", 8},
                                                {"<F7><F7><End><F3>y", "COLA 002 001 002    ", 8},
                                                {"<F7><F8><F3>y", "ACME 002     002 003", 8},
                                                {"<F7><F3>y<F3>y<F3>y", "COLA 001     001 002", 6},
                                                {"<A-F3>n<F3>y", "ACME 002     002 003", 8},
                                                {"<F3>n<F7>", "BOLT 001     001 002", 9},
                                                {"<A-F3>y", "BOLT 001     001 002", 6},
                                                {"<F7><Down><A-F3>y", "COLA 001     001 002", 6},
                                                {"<F7><F7><End><A-F3>y", "BOLT 001     001 002", 6},
                                                {"<F7><F7><F8><A-F3>y", "ACME 001     001 002", 6},
                                                {"<F7><F8><A-F3>y", "BOLT 001     001 002", 6}}) {
    // Puts back what the previous case deleted, so each case starts from nine tasks.
    put_three_jobs(3);
    run("<F4><F9>" + deletion.keys);
    EXPECT_EQ(shown() + ' ' + window(), deletion.shown_and_window) << deletion.keys;
    EXPECT_EQ(stored().size(), deletion.tasks_left) << deletion.keys;
  }
}

TEST_F(TaskBrowsing, DeletesAllTasksOfTheJobAsTheyAreOnFileNow) {
  put_three_jobs(1);
  put_job("BOLT", 90);
  run("<F4>BOLT<F9><Down>");
  // Stored after the program has read the job, so the delete must go by the file and not by the
  // list it holds.
  agency.put(task_record::file, task("BOLT0001130"));
  press("<A-F3>y");
  EXPECT_TRUE(screen.has_shown(blanks(22) + "Deleting all tasks for job BOLT0001"));
  EXPECT_THAT(stored_keys(), ElementsAre("ACME0001001", "COLA0001001"));
  EXPECT_THAT(screen.row(24), HasSubstr("Add"));
}

TEST_F(TaskBrowsing, DeletesNothingElseWhenAnotherStationHasEmptiedTheJob) {
  put_three_jobs(1);
  run("<F4>BOLT<F9>");
  // The job's only task goes while it is on the screen; the delete must report this and not move
  // on to a neighbouring job.
  agency.remove(task_record::file, "BOLT0001001");
  press("<A-F3>y");
  EXPECT_THAT(screen.row(25), HasSubstr("deleted by another user"));
  EXPECT_THAT(stored_keys(), ElementsAre("ACME0001001", "COLA0001001"));
}

TEST_F(TaskBrowsing, DeletesNoTaskOfAJobWhenAnotherStationGotToTheTaskShownFirst) {
  put_three_jobs(3);
  const std::string changed = task("ACME0001002", "MX ");
  run("<F4><F9><Down>");
  // The change lands after the question is answered but before the delete is finished. It hits
  // 002, the selected task, and 001 must survive as well.
  screen.when_shown(blanks(22) + "Deleting all tasks for job ACME0001",
                    [&] { agency.put(task_record::file, changed); });
  press("<A-F3>y");
  EXPECT_THAT(screen.row(25), HasSubstr("was changed by another user"));
  press("x");
  EXPECT_EQ(shown() + ' ' + window(), "ACME 002 001 002 003");
  EXPECT_EQ(screen.text_at({19, 30}, 3), "MX ");
  // All nine are left, so the delete of a job is done entirely or not at all.
  EXPECT_EQ(stored().size(), 9U);

  screen.when_shown(blanks(22) + "Deleting all tasks for job ACME0001",
                    [&] { agency.remove(task_record::file, "ACME0001002"); });
  press("<A-F3>y");
  EXPECT_THAT(screen.row(25), HasSubstr("deleted by another user"));
  press("x");
  EXPECT_THAT(screen.row(24), HasSubstr("Add"));
  // Only the task that the other station removed is missing; its two neighbours in the job are
  // still there.
  EXPECT_THAT(stored_keys(),
              ElementsAre("ACME0001001", "ACME0001003", "BOLT0001001", "BOLT0001002", "BOLT0001003",
                          "COLA0001001", "COLA0001002", "COLA0001003"));
}

TEST_F(TaskBrowsing, StopsWithError54WhenTheDatabaseWillNotLetATaskGo) {
  // In the first case two tasks of the job come before the refused one, so finding all three on
  // file afterwards shows that their deletes were undone.
  for (const auto& [keys, refused] :
       {std::pair{"<A-F3>y", "ACME0001003"}, std::pair{"<F3>y", "ACME0001001"}}) {
    SCOPED_TRACE(keys);
    put_job("ACME", 3);
    run("<F4><F9>");
    // Made once the file is open, so that only the delete itself can find it out.
    refuse_delete_of(refused);
    press(keys);
    EXPECT_THAT(screen.text(), HasSubstr("Error 54"));
    // The next round creates a trigger of the same name, which would fail if this one were still
    // there.
    Database(agency.directory() / "havrel.db", {agency.clock}).execute("DROP TRIGGER refuse");
    EXPECT_EQ(stored().size(), 3U);
  }
}

TEST_F(TaskBrowsing, KeepsEveryTaskOfALongJobInReachAfterADeleteAndANewCode) {
  put_job("ACME", 100);
  put_job("BOLT", 1);
  run("<F4><F9><Down><F3>y");
  EXPECT_EQ(reachable_tasks(), 99);

  // Counting left the selection on task 100. It takes the code 002, freed by the delete, and moves
  // to the front of the list; next it becomes 125 and moves to the end. The job has 99 tasks
  // throughout.
  press("<F2>2<F9>");
  EXPECT_EQ(shown() + ' ' + window(), "ACME 002 001 002 003");
  press("<F2>125<F9>");
  EXPECT_EQ(shown() + ' ' + window(), "ACME 125 099 125    ");
  EXPECT_EQ(reachable_tasks(), 99);
}

TEST_F(TaskBrowsing, ListsWhatIsStoredAfterARefusedRewrite) {
  put_job("ACME", 3);
  run("<F4><F9><F2>2<F9>");
  EXPECT_THAT(screen.row(25), HasSubstr("Record already exists"));
  // The list must still show 001 under its stored code, not the 2 that was refused.
  EXPECT_EQ(window(), "    001 002");

  press("<Esc>");
  agency.put(task_record::file, task("ACME0001001", "MX "));
  press("1<Enter>9<F9>");
  EXPECT_THAT(screen.row(25), HasSubstr("was changed by another user"));
  press("x");
  // The row shows the other station's MX and not the 9 just typed, so the list was read again from
  // the file.
  EXPECT_EQ(screen.text_at({19, 4}, 29), "001                   ART MX ");
  EXPECT_EQ(stored().at(0), task("ACME0001001", "MX "));
}

}  // namespace
}  // namespace havrel::testing
