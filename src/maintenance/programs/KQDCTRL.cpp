/*
 * Starts the control record program through the shared program_main, whose result is the exit
 * code.
 */
#include "frame/program_main.h"
#include "maintenance/control_program.h"

int main() { return havrel::program_main<havrel::ControlProgram>(); }
