#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/database.h"
#include "runtime/data_schema.h"
#include "support/agency.h"
#include "support/fake_machine.h"

namespace havrel::testing {

/// Another program of the suite, which holds an agency's data files locked while a station waits.
class LockingProgram {
 public:
  using Moment = std::chrono::milliseconds;

  LockingProgram(const Agency& agency, FakeMachine& station)
      : station_(station), database_(database_path(agency.data_path()), {real_clock_}) {}

  /// Locks the files now, and lets them go once the station has waited `held` for them, or when
  /// `release` is called. Meanwhile the station's time passes only as it waits, and row 25 of its
  /// screen is noted as it stood after it had waited each of `moments`.
  void lock(std::optional<Moment> held, const std::vector<Moment>& moments) {
    database_.execute("BEGIN EXCLUSIVE");
    locked_ = true;
    FakeClock& clock = station_.clock;
    usual_tick_ = std::exchange(clock.tick, Moment{0});
    clock.after_sleep = [this, held, moments, start = clock.slept()](auto slept) {
      if (!locked_) return;
      const auto waited = slept - start;
      for (const Moment moment : moments) {
        if (waited >= moment) row_25.try_emplace(moment, station_.terminal.row(25));
      }
      while (!actions.empty() && waited >= actions.begin()->first) {
        const auto action = actions.begin()->second;
        actions.erase(actions.begin());
        action();
      }
      if (held && waited >= *held) release();
    };
  }

  void release() {
    if (!std::exchange(locked_, false)) return;
    database_.roll_back();
    station_.clock.tick = usual_tick_;
  }

  /// Row 25 at each moment of the wait that was reached.
  std::map<Moment, std::string> row_25;
  /// What happens once the station has waited for a moment, such as the operator's typing.
  std::map<Moment, std::function<void()>> actions;

 private:
  FakeMachine& station_;
  SystemClock real_clock_;
  Database database_;
  bool locked_ = false;
  Moment usual_tick_{0};
};

/// Row 25 while a station waits for the files.
inline constexpr std::string_view busy_files_row =
    "        The data files are busy. Waiting for another program to finish.";

}  // namespace havrel::testing
