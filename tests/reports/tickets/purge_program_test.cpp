/*
 * Runs the purge over a small set of jobs and compares what it listed with the tasks and tickets
 * left on file. The fixture fills the files, run() starts the program with a selection string, and
 * helpers boil keys and printed lines down to short strings such as " 11 12" that can be compared
 * at a glance. Printer faults, keystrokes and changes by other stations come from hooks, which
 * have to be set before run(). Much rests on one order: a task is deleted once its line is out, so
 * a refused line means a task that stays.
 */
#include "reports/tickets/purge_program.h"

#include <cerrno>

#include "lines.h"
#include "platform/database.h"
#include "runtime/data_schema.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

using Lines = std::vector<std::string>;
using ::testing::EndsWith;

/// Job 1 is completed, job 2 is open and job 3 is not on file; each has a ticket and tasks that are
/// open (O) or completed (C). Job 4 has a ticket and no task.
class Purge : public ProgramTest {
 protected:
  Purge() { fill(); }

  // Writes the same keys on each call, so a test that runs the purge several times calls it again
  // to bring back what the last run deleted.
  void fill() {
    agency.at_once([&] {
      put_job("0001", "02");
      put_job("0002", "00");
      // Each code is job, state and task: "2C1" becomes key ACME0002001 with month 03, and "1O3"
      // becomes ACME0001003 with a blank month.
      for (const char* task : {"1O1", "1C2", "1O3", "2C1", "2O2", "3C1", "3C2", "3O3"}) {
        put_task(std::string("000") + task[0] + "00" + task[2], task[1] == 'C' ? "03" : "");
      }
      for (const std::string job : {"1", "2", "3", "4"}) {
        agency.put(ticket_record::file, "ACME000" + job);
      }
    });
  }

  void put_job(const std::string& job, const std::string& month) {
    agency.put(job_record::file,
               {{job_record::client_job, "ACME" + job}, {job_record::completed_month, month}});
  }

  // The eleven characters of the key are the client (4), the job (4) and the task (3), written as
  // one field at the start of the record.
  void put_task(const std::string& job_and_task, const std::string& completed_month) {
    agency.put(task_record::file, {{Field{.width = 11}, "ACME" + job_and_task},
                                   {task_record::completed_month, completed_month}});
  }

  // The selection is the first and last client and job, eight characters each, then three Y/N
  // options and perhaps a device letter, P or S.
  void run(const std::string& selection) {
    HandoverBlock block = agency.handover();
    block.report_selection = selection;
    station.start<PurgeProgram>(block);
  }

  /// Tasks are written "12" for task 2 of job 1, and tickets "1".
  std::string tasks_left() {
    std::string all;
    // In "ACME0001002" the characters at 7 and 10 are the last digits of job and task, which gives
    // " 12".
    for (const auto& key : agency.keys(task_record::file)) all += {' ', key[7], key[10]};
    return all;
  }
  std::string tickets_left() {
    std::string all;
    for (const auto& key : agency.keys(ticket_record::file)) all += key[7];
    return all;
  }
  std::string tasks_listed() {
    std::string all;
    // In "     ACME-0001    002" the last digit of the job is at 13 and that of the task at 20.
    // This reads the printout alone, so a listing sent to the screen does not show here.
    for (const auto& line : lines_of(outputs.printout)) {
      if (line.starts_with("     ACME-")) all += {' ', line[13], line[20]};
    }
    return all;
  }

  /// Does something when the purge has read the first task and has yet to delete anything.
  void at_first_task(std::function<void()> action) {
    screen.when_shown("WORKING  ON", std::move(action));
  }

  // A blank client sorts ahead of the letters and ZZZZ9999 after the jobs used here, so the range
  // takes in all of them.
  const std::string all_jobs = "    0001ZZZZ9999";
  const std::string all_tasks = " 11 12 13 21 22 31 32 33";
  FakeOutputs& outputs = station.outputs;
};

TEST_F(Purge, DeletesWhatItsRangeAndOptionsSayAndListsJustThat) {
  // Job 3 is not on file and counts as closed and as completed, so its tasks go under the second
  // and third options while those of open job 2 stay. A ticket goes with its job even if open
  // tasks remain: YNN leaves 11 and 13 but deletes ticket 1. Ticket 4 stays, as its job has no
  // task. A blank end of range means the one job named first, and a wholly blank or empty
  // selection deletes nothing.
  const struct {
    std::string selection, listed, tasks_left, tickets_left;
  } cases[] = {
      {all_jobs + "NNN", all_tasks, "", "4"},
      {all_jobs + "YNN", " 12 21 31 32", " 11 13 22 33", "4"},
      {all_jobs + "NYN", " 11 12 13 31 32 33", " 21 22", "24"},
      {all_jobs + "NNY", " 11 12 13 31 32 33", " 21 22", "24"},
      {all_jobs + "NYY", " 11 12 13 31 32 33", " 21 22", "24"},
      {all_jobs + "YYN", " 12 31 32", " 11 13 21 22 33", "24"},
      {all_jobs + "YNY", " 12 31 32", " 11 13 21 22 33", "24"},
      {all_jobs + "YYY", " 12 31 32", " 11 13 21 22 33", "24"},
      {"ACME0002        NNN", " 21 22", " 11 12 13 31 32 33", "134"},
      {"ACME0001ACME0002NNN", " 11 12 13 21 22", " 31 32 33", "34"},
      {"                NNN", "", all_tasks, "1234"},
      {"", "", all_tasks, "1234"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.selection);
    fill();
    run(each.selection);
    EXPECT_EQ(tasks_listed(), each.listed);
    EXPECT_EQ(tasks_left(), each.tasks_left);
    EXPECT_EQ(tickets_left(), each.tickets_left);
    EXPECT_EQ(station.next_program(), "PRQMENU");
    EXPECT_EQ(station.handed_over().report_selection, "");
  }
}

TEST_F(Purge, PrintsItsListingExactly) {
  agency.options.date_order = DateOrder::day_first;
  // No job record is put for BETA0007, yet YYY lists its task: a missing job passes both job
  // options. The due date 031526 prints as 15-03-26 because the day comes first here.
  agency.put(task_record::file, "BETA0007120031526ART0420201  030926OK 0101260900  12  3400");
  run("BETA0007        YYYP");
  // clang-format off
  EXPECT_THAT(lines_of(outputs.printout), ElementsAre(
      "<start>",
      "     17MAR26   14:05                      DELETE TASKS/TICKETS                             Page   1",
      "                                            Job  Havrel",
      "",
      "                               (for  Client-Job BETA-0007 thru BETA-0007)",
      "                                    (deleting  only completed tasks)",
      "                                  (deleting only tasks of closed jobs)",
      "                                (deleting  only tasks of completed jobs)",
      "",
      "     Clnt Job    Task   Dept   Empl   Est hrs   Est cost     Due         In       Complete   Status",
      "     ---- ----   ----   ----   ----   -------   --------   --------   --------    --------   ------",
      "     BETA-0007    120    ART    042        12       3400   15-03-26               09-03-26     OK ",
      "<end><eject>"));
  // clang-format on
  EXPECT_EQ(screen.text_at({12, 35}, 11), "WORKING  ON");
  // The selection is BETA-0007 alone, yet the screen has shown ACME-0003, so the progress display
  // is not confined to the jobs in range.
  EXPECT_TRUE(screen.has_shown(blanks(35) + "ACME-0003"));
}

TEST_F(Purge, APageHolds48TasksOnThePrinterAnd12OnTheScreen) {
  // The heading in the exact listing above has 11 lines. With NNN its three "deleting" lines drop
  // out, which leaves 8.
  constexpr std::size_t header = 8;
  const auto purge_tasks = [&](int count, const char* device) {
    agency.at_once([&] {
      for (int n = 0; n < count; ++n) put_task("0009" + std::to_string(100 + n), "");
    });
    run(std::string("ACME0009        NNN") + device);
  };
  purge_tasks(49, "P");
  Lines lines = lines_of(outputs.printout);
  // That is 66 lines: 8 + 48 on the first page, 8 + 1 on the second, and the end mark.
  ASSERT_EQ(lines.size(), header + 48 + header + 1 + 1);
  EXPECT_EQ(lines[header + 48], "<eject><start>");
  EXPECT_THAT(lines[header + 49], EndsWith("Page   2"));

  // The first run deleted its own 49 tasks, so these 24 are all that job 9 has. They fill two
  // screen pages exactly, and no third heading may follow.
  purge_tasks(24, "S");
  lines = lines_of(outputs.report_file);
  ASSERT_EQ(lines.size(), header + 12 + header + 12 + 1);
  EXPECT_EQ(lines.front(), "");
  EXPECT_EQ(lines[header + 12], "$$TOF");
  EXPECT_EQ(lines.back(), "$$END");
  EXPECT_EQ(station.next_program(), "KVBDISPL");
}

TEST_F(Purge, DeletesNothingWhenTheModulesFilesAreDeclaredAbsent) {
  agency.options.module_files_absent = true;
  run(all_jobs + "NNN");
  EXPECT_THAT(outputs.printout, EndsWith("\n     0 TASKS DELETED.\n<end><eject>\n"));
  EXPECT_EQ(tasks_left(), all_tasks);
}

TEST_F(Purge, EscapeStopsItBeforeTheNextJob) {
  outputs.before_write = [&](std::string_view line) {
    // Escape is typed while the first line of job 1 goes out. The job's other two tasks and its
    // ticket still go, since the key is heeded between jobs and not between tasks.
    if (line.starts_with("     ACME-0001    001")) screen.type_ahead("<Esc>");
  };
  run(all_jobs + "NNN");
  EXPECT_EQ(tasks_listed(), " 11 12 13");
  EXPECT_EQ(tasks_left(), " 21 22 31 32 33");
  EXPECT_EQ(tickets_left(), "234");
  EXPECT_THAT(outputs.printout, EndsWith("BY THE OPERATOR *****<end><eject>\n"));
  EXPECT_EQ(station.next_program(), "KVBROPTS");
}

TEST_F(Purge, AFullDiskKeepsEveryTaskWhoseLineItRefused) {
  // The hook holds a reference to this string, so assigning to it later moves the fault. The first
  // value hits the rule under the column titles, before any task line, so nothing may be deleted.
  std::string fails_at = "     ----";
  outputs.before_write = [&](std::string_view line) {
    if (line.starts_with(fails_at)) throw file_error(ENOSPC, "printout", "write");
  };
  run(all_jobs + "NNN");
  EXPECT_THAT(screen.text(), HasSubstr("Error 61"));
  press(" ");
  EXPECT_EQ(tasks_left(), all_tasks);
  EXPECT_EQ(tickets_left(), "1234");

  fails_at = "     ACME-0001    002";
  for (const char* device : {"P", "S"}) {
    SCOPED_TRACE(device);
    fill();
    run(all_jobs + "NNN" + device);
    press(" ");
    const std::string& listing = *device == 'S' ? outputs.report_file : outputs.printout;
    EXPECT_THAT(listing, EndsWith("\n"));
    // Task 001 was listed before the fault and is gone. The refused line of 002 leaves no fragment
    // behind, and the listing breaks off without an end mark.
    EXPECT_THAT(lines_of(listing).back(), StartsWith("     ACME-0001    001    "));
    EXPECT_EQ(tasks_left(), " 12 13 21 22 31 32 33");
  }
}

// The printout of the tasks deleted before the error is finished, and so printed, as after any.
TEST_F(Purge, Error71BeforeADeleteStillFinishesTheListingOfTheTasksDeleted) {
  agency.remove(ticket_record::file, "ACME0003");
  SystemClock real_clock;
  Database other_program(database_path(agency.data_path()), {real_clock});
  // BEGIN IMMEDIATE takes SQLite's write lock without writing anything, and no other connection
  // can write until it is rolled back.
  screen.when_shown("ACME-0002", [&] { other_program.execute("BEGIN IMMEDIATE"); });
  run(all_jobs + "NNN");
  EXPECT_THAT(screen.text(), HasSubstr("Error 71"));
  // The lock is let go before the key that answers the error, so what the program does after that
  // finds the database free.
  other_program.roll_back();
  press(" ");
  EXPECT_TRUE(outputs.closed);
  EXPECT_EQ(tasks_listed(), " 11 12 13 21 22");
  EXPECT_EQ(tasks_left(), " 31 32 33");
}

TEST_F(Purge, WaitsForAPrinterThatTakesNothingAndKeepsWhatItTookInPart) {
  outputs.printer_is_device = true;
  int refusals = 3;
  // Returns how many bytes the printer accepts. For the line of task 002 that is 0 three times and
  // then 10, while other output is taken whole.
  outputs.printer_takes = [&](std::string_view bytes) -> std::size_t {
    if (!bytes.starts_with("     ACME-0001    002")) return bytes.size();
    return refusals-- > 0 ? 0 : 10;
  };
  // It takes "     ACME-", and then stalls once on the rest of that line.
  bool stalled = false;
  outputs.before_write = [&](std::string_view bytes) {
    // std::exchange sets the flag and returns its old value, so the timeout comes once and the
    // next try gets through. The test on the bytes has to come first, or an earlier line would use
    // up the flag.
    if (bytes.starts_with("0001    002") && !std::exchange(stalled, true)) {
      throw ProgramError(ErrorNumber::device_timeout, "", "printer", "write");
    }
  };
  screen.when_shown("Check the printer.", [&] { screen.type_ahead("<Enter>"); });
  run(all_jobs + "NNN");
  EXPECT_TRUE(screen.has_shown("What the printer has yet to take is in printed/other.txt"));
  EXPECT_EQ(tasks_listed(), all_tasks);
  EXPECT_EQ(tasks_left(), "");
  // The line that the printer took only in part is kept whole in a printout of its own.
  EXPECT_THAT(lines_of(outputs.printout), Contains(StartsWith("     ACME-0001    002")).Times(1));
  EXPECT_THAT(lines_of(outputs.other_printout), ElementsAre(StartsWith("     ACME-0001    002")));
}

// The copy is kept only in case the printer stalls later: the rest of the line still goes to it.
TEST_F(Purge, WhatThePrinterTookInPartIsPrintedOnceWhenNoCopyCanBeKept) {
  outputs.printer_is_device = true;
  outputs.printer_takes = [&](std::string_view bytes) -> std::size_t {
    return bytes.starts_with("     ACME-0001    002") ? 10 : bytes.size();
  };
  outputs.before_open = [&] {
    // Lets the printer itself open. Just an opening made while it is open, which is that of the
    // copy, fails.
    if (!outputs.printer_open) return;
    throw ProgramError(ErrorNumber::device_fault, "printed/ is not a directory", "printed",
                       "create");
  };
  run(all_jobs + "NNN");
  EXPECT_EQ(tasks_listed(), all_tasks);
  EXPECT_EQ(tasks_left(), "");
  // Output to a printer device ends its lines with a carriage return as well, unlike the other
  // printouts tested here.
  EXPECT_THAT(outputs.printout, EndsWith("<end><eject>\r\n"));
}

TEST_F(Purge, ATaskReopenedUnderItStaysAndIsNotListed) {
  // fill() leaves this task open. It has to be completed when the purge reads it, or the first
  // option would pass it over from the start and the reopening would test nothing.
  put_task("0001001", "03");
  at_first_task([&] { put_task("0001001", ""); });
  run("ACME0001        YNN");
  EXPECT_EQ(tasks_listed(), " 12");
  EXPECT_THAT(tasks_left(), StartsWith(" 11 13 21"));
}

TEST_F(Purge, ATaskChangedUnderItIsListedOnceAsItNowStands) {
  // NEW follows the 11 characters of the key and the 6 blank ones of the due date, and so prints
  // in the Dept column.
  at_first_task([&] { agency.put(task_record::file, "ACME0001001      NEW"); });
  run("ACME0001        NNN");
  EXPECT_EQ(tasks_listed(), " 11 12 13");
  EXPECT_THAT(outputs.printout, HasSubstr("ACME-0001    001    NEW"));
}

TEST_F(Purge, ARefusedTicketHasItsJobJudgedAfresh) {
  // The trigger stands for a station that reopens job 1 and changes its ticket at the last moment.
  put_job("0001", "00");
  // Keeps the record of job 1 as it looks when open, for the trigger to write back. The job is
  // then completed again, so that the purge picks it at first.
  const std::string reopened = fitted(agency.records(job_record::file)[0], 292);
  put_job("0001", "02");
  const std::string changed_ticket = fitted("ACME0001 changed", ticket_record::file.record_length);
  at_first_task([&] {
    // RAISE(IGNORE) abandons the delete without an error but undoes nothing, so the reopened job
    // and the changed ticket stay. The purge must notice that the ticket is still there and judge
    // the job again. As no task is gone by then, the ticket has to be tried before the tasks.
    Database(database_path(agency.data_path()), {agency.clock})
        .execute(
            "CREATE TRIGGER reopen BEFORE DELETE ON KQICK BEGIN "
            "REPLACE INTO JOB(record) VALUES (CAST('" +
            reopened + "' AS BLOB)); UPDATE KQICK SET record = CAST('" + changed_ticket +
            "' AS BLOB) WHERE key_0 = old.key_0; SELECT RAISE(IGNORE); END");
  });
  run("ACME0001        NYN");
  EXPECT_EQ(tasks_left(), all_tasks);
  EXPECT_THAT(outputs.printout, HasSubstr("0 TASKS DELETED."));
}

TEST_F(Purge, ATaskDeletedUnderItIsNotListed) {
  // The purge has already read this task, so it has to find out at the delete that the task is
  // gone and leave it off the list.
  at_first_task([&] { agency.remove(task_record::file, "ACME0001001"); });
  run("ACME0001        NNN");
  EXPECT_EQ(tasks_listed(), " 12 13");
  EXPECT_EQ(tasks_left(), " 21 22 31 32 33");
}

}  // namespace
}  // namespace havrel::testing
