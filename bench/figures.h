#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace havrel::bench {

/// One line of the table. It meets its target when the value is not above it.
struct Figure {
  std::string what;
  double value = 0;
  double target = 0;
  std::string unit;
  /// For a ratio: the two times that it comes from.
  std::string basis{};
};
using Figures = std::vector<Figure>;

/// Times in milliseconds.
class Timings {
 public:
  template <typename Work>
  void time(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> taken =
        std::chrono::steady_clock::now() - start;
    times_.insert(std::ranges::upper_bound(times_, taken.count()), taken.count());
  }

  double median() const { return times_.at(times_.size() / 2); }
  double longest() const { return times_.at(times_.size() - 1); }

 private:
  std::vector<double> times_;
};

/// The ratio of the medians. Take the two sets by turns, so that the machine's load falls on both.
Figure ratio(std::string what, const Timings& measured, const Timings& yardstick, double target);

/// Returns whether every target is met.
bool print_table(const Figures& figures);

}  // namespace havrel::bench
