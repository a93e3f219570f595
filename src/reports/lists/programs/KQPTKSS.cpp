/*
 * Runs `JobSpreadsheet` as a program of its own through `program_main`.
 */
#include "frame/program_main.h"
#include "reports/lists/job_spreadsheet.h"

int main() { return havrel::program_main<havrel::JobSpreadsheet>(); }
