#include <unistd.h>

#include <csignal>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

constexpr std::string_view busy_files = "The data files are busy. Waiting for another program";

/// The sqlite3 shell, holding the data files locked for some seconds from its start on. An
/// IMMEDIATE lock keeps others from writing, an EXCLUSIVE one from reading too, and a read keeps
/// others from finishing a write.
class ShellLock {
 public:
  static constexpr std::string_view reading = "BEGIN; SELECT record FROM KQMASTER WHERE 0;";

  ShellLock(const std::filesystem::path& database, std::string_view kind, int seconds = 5) {
    const std::string taking =
        kind == reading ? std::string(kind) : "BEGIN " + std::string(kind) + ";";
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("cannot make a pipe");
    child_ = fork();
    if (child_ == 0) {
      dup2(pipe_ends[1], STDOUT_FILENO);
      become({"/usr/bin/env", "sqlite3", "-init", "/dev/null", database, taking,
              ".shell echo locked && sleep " + std::to_string(seconds), "COMMIT;"});
    }
    close(pipe_ends[1]);
    char answer = 0;
    const bool locked = read(pipe_ends[0], &answer, 1) == 1 && answer == 'l';
    close(pipe_ends[0]);
    if (!locked) throw std::runtime_error("the shell did not lock the database");
  }
  ShellLock(const ShellLock&) = delete;

  /// Waits for the shell to let go.
  ~ShellLock() { exit_status_of(child_); }

 private:
  pid_t child_ = -1;
};

using LockWait = BusyAgency;

TEST_F(LockWait, OfASaveIsShownUntilTheShellLetsGoAndThenTheTaskIsStored) {
  PseudoTerminal clerk(command("KQDTASK", 1));
  clerk.wait_for("<F1>=Add");
  const KeyedTask task{1, 1, 7};
  {
    const ShellLock lock(agency.directory() / "havrel.db", "IMMEDIATE");
    clerk.type(keys_to_begin_adding(task.job) + task.keys_to_add());
    clerk.wait_for(busy_files);
    EXPECT_FALSE(clerk.shows(task.acknowledgement()));
  }
  clerk.wait_for(task.acknowledgement());
  EXPECT_FALSE(clerk.shows(busy_files));
  EXPECT_EQ(stored_summaries(), std::vector{task.summary()});
}

TEST_F(LockWait, LongerThanASaveWaitsRefusesItWithError71AndTheTaskIsStoredAtTheNextF9) {
  PseudoTerminal clerk(command("KQDTASK", 1));
  clerk.wait_for("<F1>=Add");
  const KeyedTask task{1, 1, 7};
  {
    const ShellLock lock(agency.directory() / "havrel.db", "IMMEDIATE", 35);
    clerk.type(keys_to_begin_adding(task.job) + task.keys_to_add());
    clerk.wait_until(
        "error 71", [&] { return clerk.shows("Error 71"); }, std::chrono::seconds(40));
    EXPECT_TRUE(clerk.shows("Close it or let it finish, then try again."));
    clerk.type("x");
    clerk.wait_until("the form", [&] { return !clerk.shows("Error 71"); });
    EXPECT_EQ(clerk.row(9), "    Est. hours      7");
    EXPECT_TRUE(clerk.shows("<F9>=Completed"));
  }
  EXPECT_THAT(stored_summaries(), ::testing::IsEmpty());
  clerk.type("<F9>");
  clerk.wait_for(task.acknowledgement());
  EXPECT_EQ(times_in(clerk.screen(), task.acknowledgement()), 1);
  EXPECT_EQ(stored_summaries(), std::vector{task.summary()});
}

TEST_F(LockWait, OfAReportIsShownUntilTheShellLetsGoAndThenEveryTaskIsListed) {
  put_tasks("BOLT0001", 40, false);
  std::optional<PseudoTerminal> report;
  {
    const ShellLock lock(agency.directory() / "havrel.db", "EXCLUSIVE");
    report.emplace(command("KQPTKALL", 2, "SYYS               ZZZ010100123199    0001ZZZZ9999S"));
    report->wait_for(busy_files);
  }
  report->wait_until("the display", [&] { return report->program() == "KVBDISPL"; });
  EXPECT_EQ(times_in(read_file(report_file(2)), "  BOLT-0001  "), 40);
}

// Before, F3 asked whether to delete the record that the wait brought, and Esc 0 opened the window.
TEST_F(LockWait, KeepsTheRulesOfTheScreenAndDropsTheKeysPressedMeanwhile) {
  put_tasks("ACME0001", 2, false);
  put_tasks("ACME0002", 2, false);
  PseudoTerminal clerk(command("KQDTASK", 1));
  clerk.wait_for("<F1>=Add");
  clerk.type("<F4>ACME<Enter>1<Enter><F9>");
  clerk.wait_for("<F3>=Del ");
  {
    const ShellLock lock(agency.directory() / "havrel.db", "EXCLUSIVE");
    clerk.type("<F7>");
    clerk.wait_for(busy_files);
    clerk.resize({20, 70});
    clerk.wait_for("Please enlarge");
    clerk.type("<F3>");
    clerk.send("\0330");
    clerk.wait_until("a beep", [&] { return clerk.beeps() > 0; });
    clerk.resize(standard_screen);
    clerk.wait_for(busy_files);
    clerk.type("<Esc>");
    clerk.wait_until("another beep", [&] { return clerk.beeps() > 1; });
  }
  clerk.wait_until("the next job", [&] { return clerk.row(5).find("0002") != clerk.row(5).npos; });
  // Had any of those keys been kept, it would have been taken before this one.
  clerk.type("<Down>");
  clerk.wait_until("its second task",
                   [&] { return clerk.row(7).find("002") != clerk.row(7).npos; });
  EXPECT_FALSE(clerk.shows("Should I delete"));
  EXPECT_FALSE(clerk.shows(busy_files));
  EXPECT_EQ(std::ssize(stored_keys("ACME")), 4);
}

// Ctrl-S, or a line that has stalled, must not keep the lock of the save from the others.
TEST_F(LockWait, AtATerminalThatTakesNothingKeepsNoOtherStationWaiting) {
  PseudoTerminal stopped(command("KQDTASK", 1));
  PseudoTerminal other(command("KQDTASK", 2));
  const KeyedTask first{1, 1, 7};
  const KeyedTask second{2, 1, 8};
  for (PseudoTerminal* clerk : {&stopped, &other}) {
    clerk->wait_for("<F1>=Add");
    clerk->type(keys_to_begin_adding(clerk == &stopped ? first.job : second.job));
  }
  const std::string keys = first.keys_to_add();
  stopped.type(keys.substr(0, keys.size() - std::string_view("<F9>").size()));
  stopped.wait_until("the due date", [&] { return stopped.row(13).ends_with("26"); });
  {
    // The save has to wait for the reader to finish, holding the files locked meanwhile; the
    // notice comes a second later.
    const ShellLock lock(agency.directory() / "havrel.db", ShellLock::reading);
    stopped.stop_output();
    stopped.type("<F9>");
  }
  // Far sooner than the 30 seconds after which a station gives up.
  other.type(second.keys_to_add());
  other.wait_until(
      "the other save", [&] { return other.shows(second.acknowledgement()); },
      std::chrono::seconds(5));
  EXPECT_THAT(stored_summaries(),
              ::testing::UnorderedElementsAre(first.summary(), second.summary()));
  stopped.start_output();
  stopped.wait_for(first.acknowledgement());
  EXPECT_FALSE(stopped.shows(busy_files));
}

// Nothing is in hand yet while the purge waits to delete, so the request ends it there and then.
TEST_F(LockWait, ATerminationOrAHangUpDuringThePurgesWaitForALockEndsItWithNothingDeleted) {
  for (const auto& [signal, station, job] :
       {std::tuple{SIGTERM, 3, "DONE0001"}, std::tuple{SIGHUP, 4, "DONE0002"}}) {
    SCOPED_TRACE(job);
    const std::vector<std::string> before = put_tasks(job, 20, true);
    std::optional<PseudoTerminal> purge;
    {
      const ShellLock lock(agency.directory() / "havrel.db", "IMMEDIATE");
      purge.emplace(command("KQFTASK", station, std::string(job) + job + "NNNS"));
      purge->wait_for(busy_files);
      if (signal == SIGHUP) {
        purge->hang_up();
      } else {
        purge->send_signal(signal);
      }
      EXPECT_EQ(purge->wait_for_exit(), 128 + signal);
    }
    const std::ptrdiff_t deleted = std::ssize(before) - std::ssize(stored_keys(job));
    const auto listing = report_file(station);
    const std::vector<std::string> listed =
        purged_keys(std::filesystem::exists(listing) ? read_file(listing) : "");
    EXPECT_EQ(deleted, 0);
    EXPECT_THAT(listed, ::testing::IsEmpty());
  }
}

TEST_F(LockWait, ATerminationDuringTheWaitToDeleteAWholeJobEndsTheTaskProgramWithNothingDeleted) {
  put_tasks("ACME0001", 40, false);
  PseudoTerminal clerk(command("KQDTASK", 1));
  clerk.wait_for("<F1>=Add");
  clerk.type("<F4>ACME<Enter>1<Enter><F9>");
  clerk.wait_for("<Alt-F3>=delete all");
  {
    const ShellLock lock(agency.directory() / "havrel.db", "IMMEDIATE");
    clerk.type("<A-F3>y");
    clerk.wait_for(busy_files);
    clerk.send_signal(SIGTERM);
    EXPECT_EQ(clerk.wait_for_exit(), 128 + SIGTERM);
  }
  EXPECT_EQ(std::ssize(stored_keys("ACME0001")), 40);
}

// The deletes go on once the lock is gone, whatever the terminal; they end when the request comes.
TEST_F(LockWait, AtATerminalThatTakesNothingTheDeletesKeepNoOtherStationWaitingAndMissNoLine) {
  const std::vector<std::string> purged = put_tasks("DONE0001", 400, true);
  put_tasks("ACME0001", 40, false);
  PseudoTerminal clerk(command("KQDTASK", 1));
  clerk.wait_for("<F1>=Add");
  clerk.type("<F4>ACME<Enter>1<Enter><F9>");
  clerk.wait_for("<Alt-F3>=delete all");
  PseudoTerminal other(command("KQDTASK", 2));
  other.wait_for("<F1>=Add");
  std::optional<PseudoTerminal> purge;
  {
    const ShellLock lock(agency.directory() / "havrel.db", "IMMEDIATE");
    clerk.type("<A-F3>y");
    purge.emplace(command("KQFTASK", 3, "DONE0001DONE0001NNNS"));
    for (PseudoTerminal* stopped : {&clerk, &*purge}) {
      stopped->wait_for(busy_files);
      stopped->stop_output();
    }
  }
  const KeyedTask saved{2, 1, 8};
  other.type(keys_to_begin_adding(saved.job) + saved.keys_to_add());
  // Far sooner than the 30 seconds after which a station gives up.
  other.wait_until(
      "the other save", [&] { return other.shows(saved.acknowledgement()); },
      std::chrono::seconds(5));
  clerk.wait_until(
      "the job to be deleted", [&] { return stored_keys("ACME0001").empty(); },
      std::chrono::seconds(5));

  for (PseudoTerminal* stopped : {&clerk, &*purge}) {
    stopped->send_signal(SIGTERM);
    EXPECT_EQ(stopped->wait_for_exit(), 128 + SIGTERM);
  }
  const std::vector<std::string> left = stored_keys("DONE");
  EXPECT_THAT(purged_keys(read_file(report_file(3))),
              ::testing::ElementsAreArray(purged.begin(), purged.end() - std::ssize(left)));
}

}  // namespace
}  // namespace havrel::testing
