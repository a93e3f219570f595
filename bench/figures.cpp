#include "figures.h"

#include <cstdio>
#include <utility>

#include "runtime/print_mask.h"

namespace havrel::bench {

Figure ratio(std::string what, const Timings& measured, const Timings& yardstick, double target) {
  return {std::move(what), measured.median() / yardstick.median(), target, "x",
          PrintMask("####.## / ####.## ms")(measured.median(), yardstick.median())};
}

bool print_table(const Figures& figures) {
  std::printf("%-52s %8s %11s\n", "", "measured", "at most");
  bool all_met = true;
  for (const auto& [what, value, target, unit, basis] : figures) {
    const bool met = value <= target;
    std::printf("%-52s %8.2f %-3s %7.1f %-3s  %-6s %s\n", what.c_str(), value, unit.c_str(), target,
                unit.c_str(), met ? "met" : "MISSED", basis.c_str());
    all_met = all_met && met;
  }
  return all_met;
}

}  // namespace havrel::bench
