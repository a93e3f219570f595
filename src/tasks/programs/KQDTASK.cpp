/*
 * Hands the whole run to the shared main, instantiated for TaskProgram.
 */
#include "frame/program_main.h"
#include "tasks/task_program.h"

int main() { return havrel::program_main<havrel::TaskProgram>(); }
