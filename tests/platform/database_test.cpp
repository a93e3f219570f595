/*
 * Checks how a connection waits for a lock that another one holds, and which ProgramError a
 * failure in SQLite becomes. The lock tests need no second thread: the waiting connection sleeps
 * by a fake clock, and the hook that runs after a sleep rolls the other connection's transaction
 * back, so the lock goes in the middle of the waiting call. What the wait reports on its way is
 * noted with the time waited since the lock was taken. The error tests use a database of their own
 * and compare the number, text or path of the error.
 */
#include "platform/database.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "platform/program_error.h"
#include "support/fake_machine.h"
#include "support/temporary_directory.h"

namespace havrel::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Lt;
using ::testing::Pair;

/// A database that another program holds locked, and a connection that waits for it by a fake
/// clock, noting when it is told of a long wait.
class LockWaits : public ::testing::Test {
 protected:
  LockWaits() {
    clock.tick = 0ms;
    other.execute("CREATE TABLE t(a)");
  }

  /// Locks the database, and lets it go once the waiting connection has slept `held`.
  void lock_for(std::optional<std::chrono::milliseconds> held) {
    other.execute("BEGIN EXCLUSIVE");
    // The clock's total of sleep grows through the whole test, so each lock notes where it starts,
    // and a second lock_for() is measured from its own beginning.
    locked_at = clock.slept();
    clock.after_sleep = [this, held](auto slept) {
      // With `held` at 900 ms, a total of 899.6 ms since the lock leaves it in place and the next
      // sleep ends it. Without a value it stays locked.
      if (held && slept - locked_at >= *held) other.roll_back();
    };
  }

  std::chrono::microseconds waited() const { return clock.slept() - locked_at; }

  // Counts through `other`, so a row that another connection wrote shows only once it is
  // committed.
  std::int64_t count_rows() {
    Statement count = other.prepare("SELECT count(*) FROM t");
    count.next_row();
    return count.integer();
  }

  void note(LongWait wait) {
    if (wait == LongWait::going_on) {
      looks.push_back(waited());
    } else {
      notices.emplace_back(waited(), wait);
    }
  }

  /// How long the waiting connection had waited each time that it was told a long wait began or
  /// was over, and each time that it was told that it went on.
  std::vector<std::pair<std::chrono::microseconds, LongWait>> notices;
  std::vector<std::chrono::microseconds> looks;
  std::chrono::microseconds locked_at{0};

  TemporaryDirectory directory;
  const std::filesystem::path path = directory.path() / "test.db";
  SystemClock real_clock;
  // Opened before `waiting` and with `create`, so that the file is there when `waiting` opens it
  // without that. `directory` stands above both, so they are closed before it is destroyed.
  Database other{path, {real_clock}, Database::Opening::create};
  FakeClock clock;
  Database waiting{path, {clock, lock_patience, [this](LongWait wait) { note(wait); }}};
};

/// Each retry sleeps 0.5 to 1.5 ms, so a moment can be late by two of them: the one that passes
/// the moment before and the one that passes it after.
auto about(std::chrono::milliseconds moment) { return AllOf(Ge(moment), Lt(moment + 3ms)); }

TEST_F(LockWaits, TellOfAWaitOnlyAfterASecondThenEveryTwentiethOfASecondAndWhenItIsOver) {
  lock_for(900ms);
  waiting.execute("INSERT INTO t VALUES (1)");
  EXPECT_THAT(notices, IsEmpty());

  lock_for(5s);
  waiting.execute("INSERT INTO t VALUES (2)");
  EXPECT_THAT(notices,
              ElementsAre(Pair(about(1s), LongWait::begun), Pair(about(5s), LongWait::over)));
  // Looks exactly 50 ms apart would run from 1050 to 4950 ms, which makes 79. Lateness adds up and
  // leaves fewer: at 52 ms apart the last is the 76th, at 1000 + 76 * 52 = 4952 ms.
  ASSERT_THAT(looks.size(), AllOf(Ge(76U), Lt(80U)));
  EXPECT_THAT(looks.front(), about(1050ms));
  for (std::size_t look = 1; look < looks.size(); ++look) {
    EXPECT_THAT(looks[look] - looks[look - 1], about(50ms));
  }
}

TEST_F(LockWaits, EndAfterThirtySecondsInAnErrorThatComesAfterTheWaitIsOver) {
  // Prepared before the lock is taken, so that the wait falls to the read inside the `try`.
  Statement read = waiting.prepare("SELECT a FROM t");
  lock_for(std::nullopt);
  try {
    read.start().next_row();
    ADD_FAILURE() << "the read did not fail";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number, ErrorNumber::file_busy);
  }
  EXPECT_THAT(notices,
              ElementsAre(Pair(about(1s), LongWait::begun), Pair(about(30s), LongWait::over)));
}

TEST_F(LockWaits, GiveUpWithTheFirstErrorThatTheNoticeThrew) {
  for (const LongWait failing : {LongWait::begun, LongWait::going_on}) {
    Database throwing{path, {clock, lock_patience, [&](LongWait wait) {
                               if (wait == failing) throw std::runtime_error("no terminal");
                               // Were the wait to tell that it is over and let this second error
                               // out, it would replace the runtime_error that is expected below.
                               if (wait == LongWait::over) throw std::logic_error("later");
                             }}};
    lock_for(5s);
    EXPECT_THROW(throwing.execute("INSERT INTO t VALUES (1)"), std::runtime_error);
    EXPECT_THAT(waited(), about(failing == LongWait::begun ? 1s : 1050ms));
    // The call gave up long before the 5 s were over, so the hook has not yet released the lock.
    other.roll_back();
  }
  EXPECT_EQ(count_rows(), 0);
}

TEST_F(LockWaits, NeverFailAWriteThatWasMadeBecauseTheNoticeCouldNotBeClearedAfterIt) {
  Database throwing{path, {clock, lock_patience, [](LongWait wait) {
                             if (wait == LongWait::over) throw std::runtime_error("no terminal");
                           }}};
  lock_for(2s);
  throwing.execute("INSERT INTO t VALUES (1)");
  EXPECT_THAT(waited(), about(2s));
  EXPECT_EQ(count_rows(), 1);
}

/// The error that `work` throws.
template <typename Work>
ProgramError error_of(Work work) {
  try {
    work();
  } catch (const ProgramError& error) {
    return error;
  }
  // Returned rather than thrown, so a test that expects another number fails on its comparison.
  return ProgramError(ErrorNumber::internal_error, "nothing was thrown");
}

TEST(DatabaseErrors, AreDamageOnlyWhereATableOrColumnIsNotThere) {
  const TemporaryDirectory directory;
  SystemClock clock;
  Database data(directory.path() / "test.db", {clock}, Database::Opening::create);
  data.execute("CREATE TABLE t(a)");
  for (const char* sql : {"SELECT a FROM gone", "SELECT b FROM t", "INSERT INTO t(b) VALUES (1)"}) {
    EXPECT_EQ(error_of([&] { data.execute(sql); }).number, ErrorNumber::file_damaged) << sql;
  }
  data.execute("BEGIN");
  const ProgramError misuse = error_of([&] { data.execute("BEGIN"); });
  EXPECT_EQ(misuse.number, ErrorNumber::internal_error);
  // The number alone would also fit error_of()'s answer when nothing is thrown; the text tells the
  // two apart.
  EXPECT_STREQ(misuse.what(), "cannot start a transaction within a transaction");
}

TEST(DatabaseErrors, KeepWhatSqliteSaysAndTheFilesPath) {
  const TemporaryDirectory directory;
  SystemClock clock;
  const std::filesystem::path path = directory.path() / "test.db";
  const ProgramError unopened =
      error_of([&] { Database(directory.path() / "no" / "test.db", {clock}); });
  EXPECT_EQ(unopened.number, ErrorNumber::file_missing);
  EXPECT_THAT(unopened.what(), ::testing::HasSubstr("unable to open database file"));

  { Database(path, {clock}, Database::Opening::create).execute("CREATE TABLE t(a)"); }
  // The block above has closed the connection, so the file is complete before it loses its last
  // byte. SQLite's files are whole pages, and this one no longer is.
  std::filesystem::resize_file(path, std::filesystem::file_size(path) - 1);
  const ProgramError cut_short = error_of([&] { Database(path, {clock}); });
  EXPECT_EQ(cut_short.number, ErrorNumber::file_damaged);
  EXPECT_EQ(cut_short.file_name, std::filesystem::absolute(path).string());
}

}  // namespace
}  // namespace havrel::testing
