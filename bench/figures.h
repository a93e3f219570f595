#pragma once

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace havrel::bench {

/// One line of the table. A measure meets its target when its value is not above it; a run
/// to its end has the value 1 when it got there.
struct Figure {
  enum class Kind { measure, heading, run_to_its_end };

  std::string what;
  double value = 0;
  double target = 0;
  std::string unit;
  /// For a ratio: the two figures that it comes from.
  std::string basis{};
  Kind kind = Kind::measure;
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

  std::size_t count() const { return times_.size(); }
  double median() const { return times_.at(times_.size() / 2); }
  double longest() const { return times_.at(times_.size() - 1); }

 private:
  std::vector<double> times_;
};

/// The ratio of the medians. Take the two sets by turns, so that the machine's load falls on both.
Figure ratio(std::string what, const Timings& measured, const Timings& yardstick, double target);

/// The ratio of two ratios, such as a list's growth against that of its floor.
Figure ratio_of_ratios(std::string what, double measured, double yardstick, double target);

/// A line that says what the figures below it are of.
Figure heading(std::string what);

Figure run_to_its_end(std::string what, bool got_there);

/// With commas between the thousands.
std::string count_text(int count);

/// Returns whether every target is met.
bool print_table(const Figures& figures);

}  // namespace havrel::bench
