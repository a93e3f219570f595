#pragma once

#include <chrono>

namespace havrel {

/// A moment by the local calendar and the clock on the wall.
struct LocalTime {
  int year = 0;   ///< All four digits.
  int month = 0;  ///< 1 to 12.
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

/// Where the programs learn the time: the system, or in a test a clock that it sets.
class Clock {
 public:
  virtual ~Clock() = default;

  /// The date and time on the office wall.
  virtual LocalTime now() = 0;

  /// For measuring intervals; never runs backwards.
  virtual std::chrono::steady_clock::time_point ticks() = 0;

  /// Lets `duration` pass by `ticks`.
  virtual void sleep_for(std::chrono::microseconds duration) = 0;
};

class SystemClock final : public Clock {
 public:
  LocalTime now() override;
  std::chrono::steady_clock::time_point ticks() override;
  void sleep_for(std::chrono::microseconds duration) override;
};

}  // namespace havrel
