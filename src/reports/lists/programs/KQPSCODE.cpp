/*
 * Starts the status code list and returns its result as exit status.
 */
#include "frame/program_main.h"
#include "reports/lists/status_code_list.h"

int main() { return havrel::program_main<havrel::StatusCodeList>(); }
