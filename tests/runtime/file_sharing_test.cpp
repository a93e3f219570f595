/*
 * Runs stations in separate processes on one database and checks that rewrites do not overwrite
 * each other, that a busy reader does not shut out a writer, and that a killed writer loses no
 * save it had acknowledged. Each process opens its own TaskStation after the fork, since an SQLite
 * connection must not be carried across one.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>
#include <thread>

#include "support/program_test.h"
#include "support/task_station.h"

namespace havrel::testing {
namespace {

/// Runs `work` in a process of its own, which fails if `work` throws.
pid_t in_another_process(const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child > 0) return child;
  try {
    work();
  } catch (...) {
    _exit(EXIT_FAILURE);
  }
  // _exit ends the child here without running the exit handlers or flushing the buffers it
  // inherited from the test runner.
  _exit(EXIT_SUCCESS);
}

int wait_status_of(pid_t child) {
  // Stays -1 if waitpid fails, so the caller does not take that for success.
  int status = -1;
  waitpid(child, &status, 0);
  return status;
}

TEST(FileSharing, NoUpdateIsLostWhenSeveralProcessesRewriteOneRecord) {
  constexpr Field counter = task_record::estimated_amount;
  const Agency agency;
  TaskStation(agency.data_path()).ask(file_op_add, numbered_task(1));

  const auto count_to_25 = [&] {
    TaskStation tasks(agency.data_path());
    Record& task = tasks.request.record_buffer;
    for (int saved = 0; saved < 25;) {
      tasks.ask(file_op_read_key, numbered_task(1));
      task.set(counter, std::to_string(static_cast<int>(numeric_value(task[counter])) + 1));
      // A rewrite is refused if another process changed the record after the read. Such a round is
      // not counted and starts again with a fresh read, so six processes of 25 reach exactly 150.
      if (tasks.ask(file_op_rewrite) == file_status_ok) ++saved;
    }
  };
  std::array<pid_t, 6> stations{};
  for (pid_t& station : stations) station = in_another_process(count_to_25);
  for (const pid_t station : stations) EXPECT_EQ(wait_status_of(station), 0);

  EXPECT_EQ(counter.in(TaskStation(agency.data_path()).scan()), "150   ");
}

TEST(FileSharing, AStationThatNeverStopsReadingLetsAnotherSave) {
  const Agency agency;
  const pid_t writer = in_another_process([&] {
    TaskStation tasks(agency.data_path());
    for (int n = 1; n <= 5; ++n) tasks.ask(file_op_add, numbered_task(n));
  });
  // Reads without a pause until the writer has exited. If a read lock were kept between requests,
  // the writer could not commit and its adds would fail.
  TaskStation reader(agency.data_path());
  int status = -1;
  while (waitpid(writer, &status, WNOHANG) == 0) reader.ask(file_op_read_key, numbered_task(5));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(reader.ask(file_op_read_key, numbered_task(5)), file_status_ok);
}

TEST(FileSharing, AWriterKilledAtAnyMomentLosesNothingThatWasAcknowledged) {
  const Agency agency;
  std::mt19937 random(7);
  int on_file = 0;
  for (int round = 0; round < 25; ++round) {
    int acknowledgements[2];
    ASSERT_EQ(pipe(acknowledgements), 0);
    const pid_t writer = in_another_process([&] {
      TaskStation tasks(agency.data_path());
      // Numbers go on from the records already on file, so they have no gaps and the count of
      // records is also the last number.
      for (int n = on_file + 1; tasks.ask(file_op_add, numbered_task(n)) == file_status_ok; ++n) {
        if (write(acknowledgements[1], &n, sizeof n) < 0) return;
      }
    });
    // The parent must close its copy of the writing end, or the reads after the kill would wait
    // for ever instead of meeting the end of the pipe.
    close(acknowledgements[1]);

    // The kill falls at a random part of the time that the first save took.
    int acknowledged = 0;
    // Numbers written before the kill stay in the pipe, and reading on until it is empty leaves
    // the last one in acknowledged.
    const auto take = [&] { return read(acknowledgements[0], &acknowledged, sizeof(int)) > 0; };
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(take());
    std::this_thread::sleep_for((std::chrono::steady_clock::now() - start) * (random() % 100) /
                                100);
    kill(writer, SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(wait_status_of(writer)));
    while (take()) continue;
    close(acknowledgements[0]);

    const std::string all = TaskStation(agency.data_path()).scan();
    on_file = static_cast<int>(all.size() / task_record::file.record_length);
    // One more record is allowed because the kill may fall after a save but before its number is
    // written to the pipe.
    ASSERT_THAT(on_file, ::testing::AnyOf(acknowledged, acknowledged + 1));
    ASSERT_TRUE(all.ends_with(numbered_task(on_file)));
    ASSERT_EQ(soundness(agency.data_path()), "ok");
  }
}

}  // namespace
}  // namespace havrel::testing
