#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "benchmarks.h"

/// With "--million", the lists at a million tasks; otherwise the usual run.
int main(int argc, char** argv) try {
  using namespace havrel::bench;
  using namespace std::chrono_literals;
  Figures figures;
  if (argc > 1 && std::string_view(argv[1]) == "--million") {
    const MadeUpAgency tenth(100'000);
    const MadeUpAgency large(1'000'000);
    measure_lists(figures, tenth, large);
    // Every save lets the report forget what it has looked up, so here they come at a pace that
    // still far outruns an office.
    measure_saves_beside_a_report(figures, large, 20ms);
  } else {
    const MadeUpAgency small(1'000);
    const MadeUpAgency tenth(10'000);
    const MadeUpAgency large(100'000);
    measure_forms(figures, small, large);
    measure_company_list(figures, tenth, large);
    measure_saves_beside_a_report(figures, large, 0ms);
    measure_purge(figures, large);
  }
  return print_table(figures) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "havrel_bench: %s\n", error.what());
  return EXIT_FAILURE;
}
