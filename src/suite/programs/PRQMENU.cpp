/*
 * Runs MenuProgram as an executable of its own, through program_main.
 */
#include "frame/program_main.h"
#include "suite/menu/menu_program.h"

int main() { return havrel::program_main<havrel::MenuProgram>(); }
