/*
 * Starts `CompanyTaskList` through `program_main`, whose result is the exit status.
 */
#include "frame/program_main.h"
#include "reports/lists/company_task_list.h"

int main() { return havrel::program_main<havrel::CompanyTaskList>(); }
