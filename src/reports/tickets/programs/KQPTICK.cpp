/*
 * Starts `TicketPrintProgram` through `program_main`, whose result is the exit status.
 */
#include "frame/program_main.h"
#include "reports/tickets/ticket_print_program.h"

int main() { return havrel::program_main<havrel::TicketPrintProgram>(); }
