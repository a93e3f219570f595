#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "benchmarks.h"

namespace {

using namespace havrel::bench;

struct Choices {
  bool million = false;
  /// Where the agencies are kept from one run to the next.
  std::optional<std::filesystem::path> keep;
  /// The one report program to measure.
  std::string only;
};

Choices choices_of(int argc, char** argv) {
  Choices choices;
  for (int next = 1; next < argc; ++next) {
    const std::string_view word = argv[next];
    const bool has_value = next + 1 < argc;
    if (word == "--million") {
      choices.million = true;
    } else if (word == "--keep" && has_value) {
      choices.keep = argv[++next];
    } else if (word == "--only" && has_value) {
      choices.only = argv[++next];
    } else {
      throw std::invalid_argument("usage: havrel_bench [--million] [--keep DIR] [--only PROGRAM]");
    }
  }
  return choices;
}

/// The lists on the uneven agency, at `size` tasks and at a tenth of that.
void measure_lists_on_uneven(Figures& figures, int size, const Choices& choices) {
  const MadeUpAgency tenth(Shape::uneven, size / 10, choices.keep);
  const MadeUpAgency large(Shape::uneven, size, choices.keep);
  measure_lists(figures, tenth, large, choices.only);
}

}  // namespace

/// At 100,000 tasks, or with "--million" at a million.
int main(int argc, char** argv) try {
  using namespace std::chrono_literals;
  const Choices choices = choices_of(argc, argv);
  Figures figures;
  const int size = choices.million ? 1'000'000 : 100'000;
  {
    const MadeUpAgency small(Shape::even, 1'000, choices.keep);
    const MadeUpAgency tenth(Shape::even, size / 10, choices.keep);
    const MadeUpAgency large(Shape::even, size, choices.keep);
    if (choices.only.empty()) {
      measure_forms(figures, small, large);
      if (!choices.million) measure_company_list(figures, tenth, large);
      // At a million tasks every save lets the report forget what it has looked up, so there
      // they come at a pace that still far outruns an office.
      measure_saves_beside_a_report(figures, large, choices.million ? 20ms : 0ms);
    }
    measure_lists(figures, tenth, large, choices.only);
    if (choices.only.empty() && !choices.million) {
      // The purge deletes tasks, so a kept agency is left as it is.
      if (choices.keep) {
        measure_purge(figures, MadeUpAgency(Shape::even, size, std::nullopt));
      } else {
        measure_purge(figures, large);
      }
    }
  }
  measure_lists_on_uneven(figures, size, choices);
  return print_table(figures) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "havrel_bench: %s\n", error.what());
  return EXIT_FAILURE;
}
