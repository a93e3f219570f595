/*
 * Checks what a station reports, and what remains on file, when the database is locked, missing,
 * damaged or write-protected, or when the disk fails. The fixture fills a database through a
 * TaskStation and keeps its bytes, so that tests can put back a sound copy or make a damaged one.
 * Faults come from the simulated disk and waiting runs on a fake clock. Outcomes are compared as
 * error numbers, where 0 means that nothing was thrown.
 */
#include <unistd.h>

#include <cerrno>

#include "platform/database.h"
#include "simulated_disk.h"
#include "support/errors.h"
#include "support/program_test.h"
#include "support/task_station.h"

namespace havrel::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class FileFaults : public ::testing::Test {
 protected:
  FileFaults() {
    TaskStation tasks(path);
    // So many records spread the database over several pages, which the tests that cut or wipe it
    // rely on.
    for (int n = 1; n <= 150; ++n) tasks.ask(file_op_add, numbered_task(n));
    sound_bytes = read_file(database);
  }

  int error_reading() {
    // Each call opens a station of its own, so nothing read earlier can hide the state of the
    // file.
    return error_from([&] { TaskStation(path).scan(); });
  }
  int error_adding() {
    return error_from([&] { TaskStation(path).ask(file_op_add, numbered_task(999)); });
  }

  /// Changes task 1 of a fresh copy of the database. Returns the error, and what is then on file.
  std::pair<int, std::string> save(FileOp function_code, SimulatedDisk::Fault fault) {
    write_file(database, sound_bytes);
    TaskStation tasks(path);
    // Makes task 1 the current record, which a rewrite or delete acts on. It comes before the
    // fault is set, so the count of operations starts with the change itself.
    tasks.ask(file_op_read_first);
    disk.set_fault(fault);
    const int error = error_from(
        [&] { EXPECT_EQ(tasks.ask(function_code, numbered_task(999)), file_status_ok); });
    fault_was_met = disk.has_failed();
    // The disk must work again before the checks below read the file.
    disk.mend();

    const std::string on_file = TaskStation(path).scan();
    EXPECT_EQ(soundness(path), "ok");
    // The failed station must have dropped its half-made change as well, or it would go on from
    // records that are not on file.
    EXPECT_TRUE(tasks.scan() == on_file) << "the station that failed sees something else";
    return {error, on_file};
  }

  SimulatedDisk disk;
  Agency agency;
  const std::string path = agency.data_path();
  // Needs path, so it must stay declared after it.
  const fs::path database = database_path(path);
  std::string sound_bytes;
  bool fault_was_met = false;
};

TEST_F(FileFaults, AWriteIsOnTheDiskWhenItIsAnswered) {
  TaskStation tasks(path);
  for (const FileOp function_code : {file_op_add, file_op_rewrite, file_op_delete}) {
    // Each request acts on the record that the one before left current: the add makes it, the
    // rewrite changes its number and the delete removes it.
    ASSERT_EQ(tasks.ask(function_code, numbered_task(900 + static_cast<int>(function_code))),
              file_status_ok);
    EXPECT_TRUE(disk.all_synced()) << describe(function_code);
    // SQLite would take a journal left behind for an unfinished change and roll the answered save
    // back.
    EXPECT_FALSE(fs::exists(database.string() + "-journal"));
  }
}

TEST_F(FileFaults, ASaveWaitsThirtySecondsForALockToGo) {
  int task = 900;
  for (const auto held : {5000ms, 29'990ms}) {
    Database other_program(database, {agency.clock});
    // Takes the write lock at once, without waiting for a first change.
    other_program.execute("BEGIN IMMEDIATE");
    FakeClock clock;
    // With no tick, only the sleeps move the clock, so slept() can be compared with the limit.
    clock.tick = 0ms;
    // The lock is dropped from within the waiting station's own sleep, so no second thread is
    // needed. 29,990 ms is just inside the thirty seconds.
    clock.after_sleep = [&](auto slept) {
      if (slept >= held) other_program.roll_back();
    };
    EXPECT_EQ(TaskStation(path, clock).ask(file_op_add, numbered_task(++task)), file_status_ok);
    // A retry comes every 0.5 to 1.5 ms.
    EXPECT_GE(clock.slept(), held);
    EXPECT_LT(clock.slept(), held + 2ms);
  }
}

TEST_F(FileFaults, ADatabaseThatStaysLockedIsAnErrorAfterThirtySecondsAndNotADuplicate) {
  Database other_program(database, {agency.clock});
  other_program.execute("BEGIN IMMEDIATE");
  FakeClock clock;
  clock.tick = 0ms;
  EXPECT_EQ(error_from([&] { TaskStation(path, clock).ask(file_op_add, numbered_task(999)); }), 71);
  EXPECT_GE(clock.slept(), 30s);
  EXPECT_LT(clock.slept(), 30s + 2ms);
  other_program.roll_back();
  EXPECT_EQ(error_adding(), 0);
}

TEST_F(FileFaults, AFailureAtAnyWriteOfASaveIsReportedAndChangesNothing) {
  const std::string before = TaskStation(path).scan();
  for (const FileOp function_code : {file_op_add, file_op_rewrite, file_op_delete}) {
    // The fault is a copy because the loop below moves it on.
    for (SimulatedDisk::Fault fault : {SimulatedDisk::Fault{1, EIO, false},
                                       {1, EIO, true},
                                       {1, ENOSPC, false},
                                       {1, ENOSPC, true}}) {
      std::set<int> errors;
      // Fails the first operation, then the second, and so on, until a save ends before the fault
      // is reached. That save is the only one that may change the file.
      for (;; ++fault.operation) {
        SCOPED_TRACE(describe(function_code) + ", errno " + std::to_string(fault.system_error) +
                     " at operation " + std::to_string(fault.operation));
        const auto [error, on_file] = save(function_code, fault);
        ASSERT_EQ(on_file == before, fault_was_met);
        if (!fault_was_met) break;
        errors.insert(error);
      }
      // A sync or a deletion that finds the disk full counts as an I/O error.
      EXPECT_EQ(errors, fault.system_error == EIO ? std::set{57} : (std::set{57, 61}));
      // At least ten operations must have failed in turn, or the loop has hardly tested the save.
      EXPECT_GT(fault.operation, 10);
    }
  }
}

TEST_F(FileFaults, AMissingDatabaseIsAnErrorAndIsNotCreated) {
  TaskStation tasks(path);
  fs::remove(database);
  // This station was opened while the file was there; the next two lines open one afterwards, and
  // one in a directory that does not exist.
  EXPECT_EQ(error_from([&] { tasks.ask(file_op_add, numbered_task(999)); }), 53);
  EXPECT_EQ(error_reading(), 53);
  EXPECT_EQ(error_from([&] { TaskStation(path + "nowhere/"); }), 53);
  EXPECT_TRUE(fs::is_empty(agency.directory()));
}

TEST_F(FileFaults, ADatabaseThatIsCutShortOrIsNoneIsDamagedAndIsLeftAlone) {
  const std::size_t size = sound_bytes.size();
  // SQLite by itself takes an empty file for a new, empty database, so that case needs a check of
  // its own. The others are no database at all, the 100-byte header alone, and files short by
  // half, a page, part of a page or one byte.
  for (const std::string& bytes :
       {std::string(), std::string(5000, 'x'), sound_bytes.substr(0, 100),
        sound_bytes.substr(0, size / 2), sound_bytes.substr(0, size - 4096),
        sound_bytes.substr(0, size - 2000), sound_bytes.substr(0, size - 1)}) {
    write_file(database, bytes);
    EXPECT_EQ(error_reading(), 54) << bytes.size() << " of " << size;
    EXPECT_EQ(error_adding(), 54) << bytes.size() << " of " << size;
    EXPECT_TRUE(read_file(database) == bytes);
  }
}

TEST_F(FileFaults, APageThatIsWipedIsNeverTakenForTheEndOfTheFile) {
  const std::string all = TaskStation(path).scan();
  int errors = 0;
  for (std::size_t page = 0; page < sound_bytes.size(); page += 4096) {
    write_file(database, std::string(sound_bytes).replace(page, 4096, 4096, '\0'));
    // A scan may miss the wiped page altogether and then has to return every record; otherwise it
    // must fail with 54. A shorter list without an error is what this rules out.
    const int error = error_from([&] { EXPECT_TRUE(TaskStation(path).scan() == all) << page; });
    EXPECT_THAT(error, ::testing::AnyOf(0, 54));
    errors += error == 54 ? 1 : 0;
  }
  EXPECT_GT(errors, 3);
}

TEST_F(FileFaults, WithoutPermissionAWriteIsRefusedWithAnError) {
  struct Case {
    int directory_mode, file_mode, reading, adding;
  };
  // SQLite creates its journal beside the database, so a directory without write permission stops
  // an add even though the file itself is writable.
  for (const Case& with : {Case{0777, 0444, 0, 70}, {0555, 0666, 0, 70}, {0777, 0, 70, 70}}) {
    fs::permissions(database, static_cast<fs::perms>(with.file_mode));
    fs::permissions(agency.directory(), static_cast<fs::perms>(with.directory_mode));
    // Permissions do not bind root.
    const uid_t user = geteuid();
    constexpr uid_t nobody = 65534;
    ASSERT_EQ(seteuid(user == 0 ? nobody : user), 0);
    EXPECT_EQ(error_reading(), with.reading) << std::oct << with.file_mode;
    EXPECT_EQ(error_adding(), with.adding) << std::oct << with.file_mode;
    // Must come before the next round, whose permissions only the owner or root can set.
    ASSERT_EQ(seteuid(user), 0);
  }
}

}  // namespace
}  // namespace havrel::testing
