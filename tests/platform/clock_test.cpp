#include "platform/clock.h"

#include <gtest/gtest.h>

namespace havrel::testing {
namespace {

using namespace std::chrono_literals;

TEST(SystemClocks, GiveRoughTicksAsTheTicksOfAMomentAgo) {
  SystemClock clock;
  for (int reading = 0; reading < 1000; ++reading) {
    const auto rough = clock.rough_ticks();
    const auto ticks = clock.ticks();
    ASSERT_LE(rough, ticks);
    // A few milliseconds, unless the machine was very busy between the two.
    ASSERT_LT(ticks - rough, 1s);
  }
}

}  // namespace
}  // namespace havrel::testing
