/*
 * Runs the report of tasks due by a date as a program.
 */
#include "frame/program_main.h"
#include "reports/lists/task_due_report.h"

int main() { return havrel::program_main<havrel::TaskDueReport>(); }
