/*
 * Runs `EmployeeTaskList` as a program of its own through `program_main`.
 */
#include "frame/program_main.h"
#include "reports/lists/employee_task_list.h"

int main() { return havrel::program_main<havrel::EmployeeTaskList>(); }
