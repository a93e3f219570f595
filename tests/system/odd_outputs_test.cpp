/*
 * Runs purges whose output or database misbehaves, and checks that the tasks listed are the tasks
 * deleted. Each test puts finished tasks in place, runs the program at a terminal and works out
 * the deletions from the tasks that are left. The outputs are a file system too small for the
 * listing, a pipe that fills up and a FIFO in place of the report file; a trigger that holds back
 * deletions covers the database.
 */
#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

/// What a purge of job DONE0001 deleted, and what it listed.
class OddOutputs : public BusyAgency {
 protected:
  // Takes the deletions to have run from the front of `before`: with 5 tasks put and 2 left, the
  // result is the first 3 keys. Only the number of tasks left counts here, not which they are.
  std::vector<std::string> deleted_keys(const std::vector<std::string>& before) {
    const std::vector<std::string> left = stored_keys("DONE");
    return {before.begin(), before.end() - std::ssize(left)};
  }

  std::filesystem::path printed() const { return agency.directory() / "printed"; }

  std::string printouts() const {
    std::string all;
    for (const auto& file : std::filesystem::directory_iterator(printed())) {
      all += read_file(file.path());
    }
    return all;
  }

  Command purge_to(const std::filesystem::path& printer) {
    return command("KQFTASK", 1, "DONE0001DONE0001NNNP", [&](HandoverBlock& block) {
      block.set_suite_item("printer", printer.string());
    });
  }
};

/// The parameter is the size of the file system that holds the printouts, in KiB.
class FullPrintouts : public OddOutputs, public ::testing::WithParamInterface<int> {
 protected:
  // Runs before the base class and its members are destroyed, so the mount is gone by then. After
  // a skipped test nothing is mounted, and the failure of the call is ignored.
  ~FullPrintouts() override { umount(printed().c_str()); }
};

TEST_P(FullPrintouts, ListEveryDeletedTaskAndNoOther) {
  std::filesystem::create_directory(printed());
  const std::string size = "size=" + std::to_string(GetParam()) + "k";
  if (mount("tmpfs", printed().c_str(), "tmpfs", 0, size.c_str()) != 0) {
    GTEST_SKIP() << "A tiny file system for the printouts needs root: " << std::strerror(errno);
  }
  // More tasks than the largest of them can list.
  const std::vector<std::string> before = put_tasks("DONE0001", 900, true);
  PseudoTerminal purge(purge_to(""));
  purge.wait_for("Error 61");
  purge.type(" ");
  EXPECT_NE(purge.wait_for_exit(), 0);

  const std::string listing = printouts();
  EXPECT_THAT(purged_keys(listing), ElementsAreArray(deleted_keys(before)));
  EXPECT_TRUE(listing.ends_with("\n"));
}

// The upper end is left out, so the sizes run from 4 to 80 KiB, 77 in all.
INSTANTIATE_TEST_SUITE_P(OfKiB, FullPrintouts, ::testing::Range(4, 81));

TEST_F(OddOutputs, APrinterThatStopsTakingLinesListsEveryDeletedTaskWhenTheRequestToEndComes) {
  const std::vector<std::string> before = put_tasks("DONE0001", 200, true);
  const std::filesystem::path printer = agency.directory() / "printer";
  ASSERT_EQ(mkfifo(printer.c_str(), 0600), 0);
  // Without O_NONBLOCK this would wait for a writer, and there is none until the purge starts.
  const int reader = open(printer.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  ASSERT_GE(reader, 0);
  // Some forty lines fill it, and then it is read no more.
  fcntl(reader, F_SETPIPE_SZ, 4096);

  PseudoTerminal purge(purge_to(printer));
  // The pipe counts as full once some tasks are gone and the number left has held still for 200
  // ms.
  purge.wait_until("the printer to be full", [&] {
    const std::size_t left = stored_keys("DONE").size();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    return left < before.size() && stored_keys("DONE").size() == left;
  });
  // Long before the printer's patience runs out.
  purge.send_signal(SIGTERM);
  EXPECT_EQ(purge.wait_for_exit(), 128 + SIGTERM);

  std::string printed_lines;
  std::array<char, 4096> bytes{};
  // The purge has ended, so the pipe yields what it still holds and then 0, which ends the loop.
  for (ssize_t count = 0; (count = read(reader, bytes.data(), bytes.size())) > 0;) {
    printed_lines.append(bytes.data(), static_cast<std::size_t>(count));
  }
  close(reader);
  EXPECT_THAT(purged_keys(printed_lines), ElementsAreArray(deleted_keys(before)));
  // Some tasks but not all must be listed; otherwise the comparison above could pass for a purge
  // that deleted nothing or ran to its end.
  EXPECT_FALSE(purged_keys(printed_lines).empty());
  EXPECT_LT(purged_keys(printed_lines).size(), before.size());
}

TEST_F(OddOutputs, AReportFileThatIsAFifoIsRefusedBeforeAnythingIsDeleted) {
  const std::vector<std::string> before = put_tasks("DONE0001", 5, true);
  ASSERT_EQ(mkfifo(report_file(2).c_str(), 0600), 0);
  PseudoTerminal purge(command("KQFTASK", 2, "DONE0001DONE0001NNNS"));
  purge.wait_for("Error 75");
  EXPECT_TRUE(purge.shows("REPORT.002"));
  purge.type(" ");
  EXPECT_NE(purge.wait_for_exit(), 0);
  EXPECT_THAT(deleted_keys(before), IsEmpty());
}

TEST_F(OddOutputs, ATriggerOnTheTaskFileStopsEveryProgramThatDeletesAtOnce) {
  const std::vector<std::string> before = put_tasks("DONE0001", 5, true);
  // RAISE(IGNORE) makes SQLite skip the deletion without reporting an error, so a program that
  // looked only for errors would take the tasks for deleted.
  output_of({"/usr/bin/env", "sqlite3", agency.directory() / "havrel.db",
             "CREATE TRIGGER keep BEFORE DELETE ON KQMASTER BEGIN SELECT RAISE(IGNORE); END"});
  for (const auto& [program, selection] :
       {std::pair{"KQFTASK", "DONE0001DONE0001NNNS"}, std::pair{"KQDTASK", ""}}) {
    SCOPED_TRACE(program);
    PseudoTerminal station(command(program, 3, selection));
    station.wait_for("Error 54");
    station.type(" ");
    EXPECT_NE(station.wait_for_exit(), 0);
  }
  output_of({"/usr/bin/env", "sqlite3", agency.directory() / "havrel.db", "DROP TRIGGER keep"});
  EXPECT_THAT(deleted_keys(before), IsEmpty());
}

}  // namespace
}  // namespace havrel::testing
