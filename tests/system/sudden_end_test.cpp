/*
 * Ends programs by a signal or a dropped line while they save, delete or print, and compares the
 * database with what they had shown or listed until then. The tests of task entry and of deleting
 * a job first time one undisturbed operation and scale a random delay by it, so the end falls
 * before, during or after the work on fast and slow machines alike. The purge is ended once its
 * listing has reached a random length. Each of these tests closes with a check of the database's
 * soundness.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "support/task_station.h"
#include "support/temporary_directory.h"
#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;
using ::testing::IsSubsetOf;
using ::testing::IsSupersetOf;

/// The parameter is the signal that ends the programs. For SIGHUP the line is really dropped.
class SuddenEnd : public BusyAgency, public ::testing::WithParamInterface<int> {
 protected:
  // Returns the exit status, which the tests expect to be 128 plus the signal's number: 137 for
  // SIGKILL, which is 9.
  int end_suddenly(PseudoTerminal& station) {
    if (GetParam() == SIGHUP) {
      station.hang_up();
    } else {
      station.send_signal(GetParam());
    }
    return station.wait_for_exit();
  }

  int random_up_to(int highest) { return std::uniform_int_distribution(0, highest)(random_); }

 private:
  // The fixed seed gives each signal the same sequence of draws in every run with one standard
  // library.
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(SuddenEnd, OfTaskEntryLosesNoAcknowledgedSaveAndStoresNoHalfTask) {
  std::vector<std::string> keyed;
  std::vector<std::string> acknowledged;
  // Nothing else opens the database meanwhile: each program clears up after the one before.
  for (int job = 1; job <= jobs; ++job) {
    PseudoTerminal clerk(command("KQDTASK", 1));
    clerk.wait_for("<F1>=Add");
    const std::array<KeyedTask, 3> tasks{{{job, 1, 11}, {job, 2, 22}, {job, 3, 33}}};

    const auto start = std::chrono::steady_clock::now();
    clerk.type(keys_to_begin_adding(job) + tasks[0].keys_to_add());
    clerk.wait_for(tasks[0].acknowledgement());
    const auto one_save = std::chrono::steady_clock::now() - start;

    // Going by the first save, the moment falls within the next two on a machine of any speed.
    clerk.type(tasks[1].keys_to_add() + tasks[2].keys_to_add());
    // A draw of 150 after a first save of 40 ms waits 60 ms. Multiplying before dividing keeps the
    // whole-number percentage from being cut to 0, 1 or 2.
    std::this_thread::sleep_for(one_save * random_up_to(200) / 100);
    EXPECT_EQ(end_suddenly(clerk), 128 + GetParam());

    // The screen can still be read after the program has ended. All three tasks count as keyed,
    // but only those whose acknowledgement got onto the screen must be stored.
    for (const KeyedTask& task : tasks) {
      keyed.push_back(task.summary());
      if (clerk.shows(task.acknowledgement())) acknowledged.push_back(task.summary());
    }
  }
  // The first task of each job was waited for, so fewer than one acknowledgement a job would mean
  // that the screen had lost some.
  ASSERT_GE(std::ssize(acknowledged), jobs);
  EXPECT_THAT(stored_summaries(), IsSupersetOf(acknowledged));
  // A task stored in part would have a summary that was never keyed, and would fail here.
  EXPECT_THAT(stored_summaries(), IsSubsetOf(keyed));
  EXPECT_EQ(soundness(agency.data_path()), "ok");
}

/// A request to end that is not a kill waits for the deletion in hand to be finished and listed.
class SuddenEndOfDeleting : public SuddenEnd {};

TEST_P(SuddenEndOfDeleting, ThePurgeListsEveryDeletedTaskAndForAKillAtMostOneMore) {
  // Only a kill can come between a line and the delete that it lists; the other signals wait.
  const std::ptrdiff_t may_be_listed_and_kept = GetParam() == SIGKILL ? 1 : 0;
  const std::vector<std::string> before = put_tasks("DONE0001", 150, true);
  for (int station = 1; station <= 12; ++station) {
    const auto listed = [&] {
      const auto listing = report_file(station);
      // The program may not have made its report file yet, which counts as an empty listing.
      return purged_keys(std::filesystem::exists(listing) ? read_file(listing) : "");
    };
    PseudoTerminal purge(command("KQFTASK", station, "DONE0001DONE0001NNNS"));
    const int lines = 1 + random_up_to(20);
    purge.wait_until("the listing to grow", [&] { return std::ssize(listed()) >= lines; });
    EXPECT_EQ(end_suddenly(purge), 128 + GetParam());
    // After a kill the program can put nothing back, and after a hang-up the line is gone.
    if (GetParam() == SIGTERM) {
      EXPECT_TRUE(purge.is_put_back());
    }

    const std::vector<std::string> left = stored_keys("DONE");
    // The purge works through the tasks in order, so those left must be the tail of `before`: with
    // 140 of 150 left, the first 10 were deleted.
    const auto first_left = before.end() - std::ssize(left);
    EXPECT_THAT(left, ElementsAreArray(first_left, before.end()));
    const std::ptrdiff_t deleted = first_left - before.begin();
    ASSERT_GE(deleted, lines - may_be_listed_and_kept);
    const std::vector<std::string> listing = listed();
    EXPECT_THAT(listing, ElementsAreArray(before.begin(), before.begin() + std::ssize(listing)));
    // A line is written before its delete. After 10 deletions a kill may therefore leave 10 or 11
    // lines, and the other signals exactly 10.
    EXPECT_GE(std::ssize(listing), deleted);
    EXPECT_LE(std::ssize(listing), deleted + may_be_listed_and_kept);
    // Puts back just the tasks that were deleted from the front, so that the next station starts
    // with all 150 again.
    put_tasks("DONE0001", static_cast<int>(deleted), true);
  }
  EXPECT_EQ(soundness(agency.data_path()), "ok");
}

TEST_P(SuddenEndOfDeleting, AllTasksOfAJobLeavesAllOfThemOrNone) {
  constexpr int tasks = 400;
  const auto delete_all = [&](PseudoTerminal& clerk) {
    put_tasks("ACME0001", tasks, false);
    clerk.wait_for("<F1>=Add");
    clerk.type("<F4>ACME<Enter>1<Enter><F9>");
    clerk.wait_for("<Alt-F3>=delete all");
    clerk.type("<A-F3>");
    clerk.wait_for("Should I delete this record?");
    clerk.type("y");
    return std::chrono::steady_clock::now();
  };
  std::chrono::steady_clock::duration whole_delete{};
  {
    PseudoTerminal clerk(command("KQDTASK", 1));
    const auto start = delete_all(clerk);
    clerk.wait_until("the job to be gone", [&] { return clerk.shows("<F1>=Add"); });
    // Measured once without disturbance; the attempts below end the program at 0 to 3 times this
    // span after the answer.
    whole_delete = std::chrono::steady_clock::now() - start;
    ASSERT_THAT(stored_keys("ACME"), IsEmpty());
  }
  for (int attempt = 1; attempt <= 8; ++attempt) {
    PseudoTerminal clerk(command("KQDTASK", 1));
    const auto start = delete_all(clerk);
    // From the answer to well after the delete is done, on a machine of any speed.
    std::this_thread::sleep_until(start + whole_delete * random_up_to(300) / 100);
    EXPECT_EQ(end_suddenly(clerk), 128 + GetParam());
    EXPECT_THAT(stored_keys("ACME").size(), ::testing::AnyOf(0U, static_cast<std::size_t>(tasks)));
  }
  EXPECT_EQ(soundness(agency.data_path()), "ok");
}

TEST_F(BusyAgency, ThePurgeCanBeEndedWhileItWaitsForTheOperatorAfterAPrinterError) {
  put_tasks("DONE0001", 150, true);
  const TemporaryDirectory place;
  const std::filesystem::path printer = place.path() / "printer";
  ASSERT_EQ(mkfifo(printer.c_str(), 0600), 0);
  // Opened without blocking, the reading end does not wait for a writer, and it is there before
  // the purge opens the printer.
  const int reader = open(printer.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);

  PseudoTerminal purge(command("KQFTASK", 1, "DONE0001DONE0001NNNP", [&](HandoverBlock& block) {
    block.set_suite_item("printer", printer.string());
  }));
  std::string printed;
  purge.wait_until("a deleted task to be printed", [&] {
    std::array<char, 4096> bytes{};
    // No writer yet gives 0 and an empty pipe gives -1; either way the wait simply tries again.
    const ssize_t count = read(reader, bytes.data(), bytes.size());
    if (count > 0) printed.append(bytes.data(), static_cast<std::size_t>(count));
    return printed.find("DONE-0001") != std::string::npos;
  });
  // The printer goes away in the middle of the deletions, each of which waits for its line.
  close(reader);
  // With its only reader closed, the pipe refuses further writes, and that is the printer error.
  purge.wait_for("Check the printer.");
  purge.send_signal(SIGTERM);
  EXPECT_EQ(purge.wait_for_exit(), 128 + SIGTERM);
  EXPECT_TRUE(purge.is_put_back());
}

std::string name_of(const ::testing::TestParamInfo<int>& test) {
  return test.param == SIGKILL ? "Kill" : test.param == SIGTERM ? "Terminate" : "HangUp";
}

// Both suites can use the prefix By because their fixtures differ; the signal's name then
// completes each test's name.
INSTANTIATE_TEST_SUITE_P(By, SuddenEnd, ::testing::Values(SIGKILL, SIGHUP), name_of);
INSTANTIATE_TEST_SUITE_P(By, SuddenEndOfDeleting, ::testing::Values(SIGKILL, SIGTERM, SIGHUP),
                         name_of);

}  // namespace
}  // namespace havrel::testing
