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
    locked_at = clock.slept();
    clock.after_sleep = [this, held](auto slept) {
      if (held && slept - locked_at >= *held) other.roll_back();
    };
  }

  std::chrono::microseconds waited() const { return clock.slept() - locked_at; }

  /// How long the waiting connection had waited each time that it was told of a long wait.
  std::vector<std::pair<std::chrono::microseconds, bool>> notices;
  std::chrono::microseconds locked_at{0};

  TemporaryDirectory directory;
  const std::filesystem::path path = directory.path() / "test.db";
  SystemClock real_clock;
  Database other{path, {real_clock}, Database::Opening::create};
  FakeClock clock;
  Database waiting{
      path, {clock, lock_patience, [this](bool waits) { notices.emplace_back(waited(), waits); }}};
};

auto about(std::chrono::milliseconds moment) { return AllOf(Ge(moment), Lt(moment + 2ms)); }

TEST_F(LockWaits, TellOfAWaitOnlyAfterASecondAndAgainWhenItIsOver) {
  lock_for(900ms);
  waiting.execute("INSERT INTO t VALUES (1)");
  EXPECT_THAT(notices, IsEmpty());

  lock_for(5s);
  waiting.execute("INSERT INTO t VALUES (2)");
  EXPECT_THAT(notices, ElementsAre(Pair(about(1s), true), Pair(about(5s), false)));
}

TEST_F(LockWaits, EndAfterThirtySecondsInAnErrorThatComesAfterTheWaitIsOver) {
  Statement read = waiting.prepare("SELECT a FROM t");
  lock_for(std::nullopt);
  try {
    read.start().next_row();
    ADD_FAILURE() << "the read did not fail";
  } catch (const ProgramError& error) {
    EXPECT_EQ(error.number, ErrorNumber::file_busy);
  }
  EXPECT_THAT(notices, ElementsAre(Pair(about(1s), true), Pair(about(30s), false)));
}

TEST_F(LockWaits, GiveUpWithTheErrorThatTheNoticeThrew) {
  Database throwing{path, {clock, lock_patience, [](bool waits) {
                             if (waits) throw std::runtime_error("no terminal");
                           }}};
  lock_for(5s);
  EXPECT_THROW(throwing.execute("INSERT INTO t VALUES (1)"), std::runtime_error);
  EXPECT_THAT(waited(), about(1s));
  other.roll_back();
  throwing.execute("INSERT INTO t VALUES (1)");
}

}  // namespace
}  // namespace havrel::testing
