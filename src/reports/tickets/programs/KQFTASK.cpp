/*
 * Runs the purge of tasks and tickets as a program.
 */
#include "frame/program_main.h"
#include "reports/tickets/purge_program.h"

int main() { return havrel::program_main<havrel::PurgeProgram>(); }
