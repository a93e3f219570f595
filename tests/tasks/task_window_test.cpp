/*
 * Browses the tasks of a job in the small window of the form and in the large one that F10 opens,
 * checking which task is current and what stands around it. Both keep the current task on a middle
 * line. Keys act on the position that earlier keys left, so the steps of a test cannot be
 * reordered.
 */
#include "tasks/task_test.h"

namespace havrel::testing {
namespace {

using TaskWindows = TaskTest;

TEST_F(TaskWindows, MoveWithinTheJobAndSoundAtItsEnds) {
  put_job("ACME", 1);
  put_job("BOLT", 3);
  put_job("COLA", 1);
  // Neither blinking nor a bright background: yellow on blue.
  agency.options.highlight = {14 + 16, 1 + 8};
  run("<F4>BOLT<F9><Up>");
  EXPECT_EQ(screen.take_beeps(), 1);
  EXPECT_EQ(window(), "    001 002");
  EXPECT_EQ(group_count(), "    3 Group records");
  EXPECT_EQ(screen.row(22), blanks(22) + "<Alt-F3>=delete all     <F10>=window");
  // Columns 4 and 78 are the two ends of the line inside its border. The 16 and the 8 are dropped,
  // so 30 and 9 show as 14 and 1.
  for (const int column : {4, 78}) {
    EXPECT_EQ((screen.grid()[{19, column}].attribute), (Colours{14, 1}.attribute()));
  }

  // Each entry starts and ends on 002. Digits act as keypad keys: in "83", 8 goes up to 001 and 3
  // pages down one task to 002.
  for (const char* keys :
       {"<Down>", "<Up>2", "83", "9+", "-<PgDn>", "<PgUp><End><Up>", "<Home>1-", "72"}) {
    press(keys);
    EXPECT_EQ(shown() + ' ' + window(), "BOLT 002 001 002 003") << keys;
  }
  EXPECT_EQ(screen.take_beeps(), 0);
  press("<Down><Down>");
  EXPECT_EQ(screen.take_beeps(), 1);
  EXPECT_EQ(shown(), "BOLT 003");
}

TEST_F(TaskWindows, ReadOnPastTheEightyTasksHeld) {
  put_job("ACME", 80);
  put_job("BOLT", 100);
  run("<F4><F9><End><Down>");
  EXPECT_EQ(screen.take_beeps(), 1);
  EXPECT_EQ(shown(), "ACME 080");

  press("<F7><End><Down>");
  EXPECT_EQ(window(), "080 081 082");
  // The count is of the tasks held, not of the job's 100. Reading 081 has moved the held range to
  // 021 through 100, hence Home stops at 021.
  EXPECT_EQ(group_count(), "   80 Group records");
  press("<Home>");
  EXPECT_EQ(shown(), "BOLT 021");
  press("<Up>");
  // Going up from 021 reads back, and the range is 001 to 080 again.
  EXPECT_EQ(window(), "019 020 021");
  press("<End>");
  EXPECT_EQ(shown(), "BOLT 080");
  EXPECT_EQ(screen.take_beeps(), 0);
}

TEST_F(TaskWindows, TheLargeOnePagesByNineAndPutsTheScreenBack) {
  put_job("ACME", 30);
  run("<F4><F9>");
  const CellGrid before = screen.grid();
  press("<F10>");
  EXPECT_EQ(screen.row(10),
            "  ┌Tsk──Est hrs──Est $───Dpt──Emp───Due────────In─────Complete──Sts──Clnt─Job─┐");
  EXPECT_EQ(screen.row(15),
            "  ░001                   ART JD   12-31-26    -  -      -  -    NEW  ACME-0001░");
  EXPECT_THAT(screen.row(25), HasSubstr("<F2>=Change   <↑>/<↓>/<PgUp>/<PgDn>/<Home>/<End>=Scroll"));

  // Pages stop at the job's end: 28 + 9 passes 30, so 030 is shown. In "<Up>x2" only Up moves;
  // digits do nothing here.
  for (const auto& [key, task_code] :
       std::vector<std::pair<std::string, std::string>>{{"<PgDn>", "010"},
                                                        {"<PgDn>", "019"},
                                                        {"<PgDn>", "028"},
                                                        {"<PgDn>", "030"},
                                                        {"<PgUp>", "021"},
                                                        {"<Up>x2", "020"},
                                                        {"<End>", "030"},
                                                        {"<Home>", "001"}}) {
    press(key);
    EXPECT_EQ(screen.text_at({15, 4}, 3), task_code);
    EXPECT_EQ(screen.row(23),
              fitted("    " + task_code + "-Work " + task_code, 39) + "JD -Jane Doe");
  }
  press("<Enter>");
  EXPECT_TRUE(screen.grid() == before);
}

TEST_F(TaskWindows, TheLargeOneDoesNotPageAShortJobAndHandsItsTaskToAChange) {
  put_job("ACME", 5);
  run("<F4><F9><F10><PgDn><Down><F2>");
  EXPECT_EQ(shown() + ' ' + window(), "ACME 002 001 002 003");
  EXPECT_EQ(screen.cursor(), (Position{7, 18}));
  press("<Enter>7<F9>");
  EXPECT_EQ(stored().at(1).substr(48), "   7");
  EXPECT_EQ(screen.text_at({19, 4}, 9), "002     7");
}

TEST_F(TaskWindows, AHeldTaskThatAnotherStationHasDeletedIsError80) {
  put_job("ACME", 3);
  run("<F4><F9>");
  // The removal must follow the search, which has already read 002 into the window.
  agency.remove(task_record::file, "ACME0001002");
  press("<Down>");
  EXPECT_THAT(screen.text(), HasSubstr("80"));
  EXPECT_THAT(screen.text(), HasSubstr("KQMASTER"));
}

}  // namespace
}  // namespace havrel::testing
