/*
 * Turns timings and outcomes into lines of the table, then prints them with a verdict on each that
 * has a target. What print_table returns decides the program's exit status.
 */
#include "figures.h"

#include <cstdio>
#include <utility>

#include "runtime/print_mask.h"
#include "runtime/text.h"

namespace havrel::bench {

// Medians of 12 and 8 ms give 1.5, which still meets a target of 1.5. Both sets need at least one
// time, since `median` throws on an empty one.
Figure ratio(std::string what, const Timings& measured, const Timings& yardstick, double target) {
  return {std::move(what), measured.median() / yardstick.median(), target, "x",
          PrintMask("####.## / ####.## ms")(measured.median(), yardstick.median())};
}

Figure ratio_of_ratios(std::string what, double measured, double yardstick, double target) {
  return {std::move(what), measured / yardstick, target, "x",
          PrintMask("###.## / ###.## times")(measured, yardstick)};
}

Figure heading(std::string what) { return {std::move(what), 0, 0, "", "", Figure::Kind::heading}; }

Figure run_to_its_end(std::string what, bool got_there) {
  return {std::move(what), got_there ? 1.0 : 0.0, 1, "", "", Figure::Kind::run_to_its_end};
}

std::string count_text(int count) {
  return std::string(trim_blanks(PrintMask("###,###,###")(count)));
}

bool print_table(const Figures& figures) {
  std::printf("%-60s %8s %11s\n", "", "measured", "target");
  bool all_met = true;
  for (const auto& [what, value, target, unit, basis, kind] : figures) {
    // A heading has nothing to meet, so it is passed over before a verdict is worked out.
    if (kind == Figure::Kind::heading) {
      std::printf("%s\n", what.c_str());
      continue;
    }
    const bool met = kind == Figure::Kind::measure ? value <= target : value >= target;
    if (kind == Figure::Kind::measure) {
      std::printf("%-60s %8.2f %-3s %7.2f %-3s", what.c_str(), value, unit.c_str(), target,
                  unit.c_str());
    } else {
      std::printf("%-60s %8s %-3s %7s %-3s", what.c_str(), met ? "yes" : "no", "", "yes", "");
    }
    std::printf("  %-6s %s\n", met ? "met" : "MISSED", basis.c_str());
    // A miss does not end the loop, so the table is printed whole.
    all_met = all_met && met;
  }
  return all_met;
}

}  // namespace havrel::bench
