/*
 * Tests when the record store gives up its locks: reads share a transaction for a limited time,
 * and a long run of single writes is broken by pauses in which others can get in. All times come
 * from a fake clock that the tests move on by hand, so the limits can be checked to the
 * microsecond.
 */
#include "runtime/record_store.h"

#include "support/program_test.h"
#include "support/task_station.h"

namespace havrel::testing {
namespace {

using namespace std::chrono_literals;

class Store : public ::testing::Test {
 protected:
  Store() {
    clock.tick = 0ms;
    clock.advance(1h);
    // The writes need not reach the disk, which would only make the test slow.
    store.prepare("PRAGMA synchronous = OFF").start().next_row();
  }

  using Pause = std::pair<std::chrono::microseconds, std::chrono::microseconds>;

  /// When the store paused, from the first of `count` adds `apart` from one another, and for how
  /// long.
  std::vector<Pause> pauses_in_adds(int count, std::chrono::microseconds apart) {
    Statement add = store.prepare("INSERT INTO KQMASTER(record) VALUES (?)");
    const auto start = clock.ticks();
    std::chrono::microseconds slept_before{0};
    std::vector<Pause> pauses;
    clock.after_sleep = [&](std::chrono::microseconds slept) {
      // The hook gets the total slept so far, so the length of this pause is the difference from
      // the total before.
      const auto length = slept - std::exchange(slept_before, slept);
      pauses.emplace_back(
          std::chrono::duration_cast<std::chrono::microseconds>(clock.ticks() - start) - length,
          length);
    };
    for (int n = 1; n <= count; ++n) {
      EXPECT_EQ(store.write(add, {numbered_task(n)}), Statement::Change::made);
      clock.advance(apart);
    }
    return pauses;
  }

  Agency agency;
  FakeClock clock;
  RecordStore store{agency.data_path(), {clock}};
};

TEST_F(Store, KeepsOneReadTransactionForUpTo25Milliseconds) {
  store.before_read();
  const std::uint64_t first = store.cursor_epoch();
  // The limit counts from the first read and a later one does not extend it: at 24.999 ms the
  // epoch is kept, at exactly 25 ms it changes.
  clock.advance(24'999us);
  store.before_read();
  EXPECT_EQ(store.cursor_epoch(), first);
  clock.advance(1us);
  store.before_read();
  EXPECT_NE(store.cursor_epoch(), first);
}

TEST_F(Store, LetsGoOfAReadButNotOfAWriteThatIsOneTransaction) {
  store.before_read();
  EXPECT_TRUE(store.release_locks());
  store.in_one_transaction([&] { EXPECT_FALSE(store.release_locks()); });
  EXPECT_TRUE(store.release_locks());
}

TEST_F(Store, PausesThreeMillisecondsInEveryHundredOfARunOfWrites) {
  // A pause counts towards the next hundred: the first ends at 103 ms, and 97 more adds lead to
  // the one at 200 ms.
  EXPECT_THAT(pauses_in_adds(450, 1ms), ElementsAre(Pause{100ms, 3ms}, Pause{200ms, 3ms},
                                                    Pause{300ms, 3ms}, Pause{400ms, 3ms}));
}

TEST_F(Store, NeverPausesWritesThatComeThreeMillisecondsApart) {
  // These adds take 300 ms in all, well past the hundred at which a closer run is paused.
  EXPECT_THAT(pauses_in_adds(100, 3ms), IsEmpty());
}

TEST_F(Store, NeverPausesTheWritesOfOneTransaction) {
  Statement add = store.prepare("INSERT INTO KQMASTER(record) VALUES (?)");
  store.in_one_transaction([&] {
    for (int n = 1; n <= 300; ++n) {
      store.write(add, {numbered_task(n)});
      clock.advance(1ms);
    }
  });
  // Pausing here would help nobody, since the transaction keeps its write lock until it ends.
  EXPECT_EQ(clock.slept(), 0ms);
}

}  // namespace
}  // namespace havrel::testing
