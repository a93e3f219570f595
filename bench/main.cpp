#include <cstdio>
#include <cstdlib>
#include <exception>

#include "benchmarks.h"

int main() try {
  using namespace havrel::bench;
  const MadeUpAgency small(1'000);
  const MadeUpAgency tenth(10'000);
  const MadeUpAgency large(100'000);

  Figures figures;
  measure_forms(figures, small, large);
  measure_company_list(figures, tenth, large);
  measure_saves_beside_a_report(figures, large);
  measure_purge(figures, large);
  return print_table(figures) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  std::fprintf(stderr, "havrel_bench: %s\n", error.what());
  return EXIT_FAILURE;
}
