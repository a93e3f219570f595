/*
 * Starts `HoldReport` through `program_main`, whose result is the exit status.
 */
#include "frame/program_main.h"
#include "reports/lists/hold_report.h"

int main() { return havrel::program_main<havrel::HoldReport>(); }
