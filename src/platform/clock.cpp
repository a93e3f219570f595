/*
 * Answers Clock from the system: the date and time from the C library, intervals from the steady
 * clock.
 */
#include "platform/clock.h"

#include <ctime>
#include <thread>

namespace havrel {

LocalTime SystemClock::now() {
  const std::time_t seconds = std::time(nullptr);
  std::tm local{};
  localtime_r(&seconds, &local);
  // tm counts years from 1900 and months from 0, so 99 and 11 become 1999 and 12.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     local.tm_sec};
}

std::chrono::steady_clock::time_point SystemClock::ticks() {
  return std::chrono::steady_clock::now();
}

void SystemClock::sleep_for(std::chrono::microseconds duration) {
  std::this_thread::sleep_for(duration);
}

}  // namespace havrel
