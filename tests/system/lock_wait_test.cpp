#include <unistd.h>

#include <csignal>
#include <optional>
#include <stdexcept>
#include <tuple>

#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

constexpr std::string_view busy_files = "The data files are busy. Waiting for another program";

/// The sqlite3 shell, holding the data files locked for five seconds from its start on. An
/// IMMEDIATE lock keeps others from writing, an EXCLUSIVE one from reading too.
class ShellLock {
 public:
  ShellLock(const std::filesystem::path& database, const std::string& kind) {
    int pipe_ends[2];
    if (pipe(pipe_ends) != 0) throw std::runtime_error("cannot make a pipe");
    child_ = fork();
    if (child_ == 0) {
      dup2(pipe_ends[1], STDOUT_FILENO);
      become({"/usr/bin/env", "sqlite3", "-init", "/dev/null", database, "BEGIN " + kind + ";",
              ".shell echo locked && sleep 5", "COMMIT;"});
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

// Painting the notice away must not let the request in between the deletion and its line.
TEST_F(LockWait, ATerminationOrAHangUpDuringThePurgesWaitForALockLeavesNoDeletedTaskUnlisted) {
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
    }
    EXPECT_EQ(purge->wait_for_exit(), 128 + signal);
    const std::ptrdiff_t deleted = std::ssize(before) - std::ssize(stored_keys(job));
    const auto listing = report_file(station);
    const std::vector<std::string> listed =
        purged_keys(std::filesystem::exists(listing) ? read_file(listing) : "");
    EXPECT_EQ(deleted, 1);
    EXPECT_EQ(std::ssize(listed), deleted);
  }
}

}  // namespace
}  // namespace havrel::testing
