#pragma once

#include <filesystem>
#include <string>

namespace havrel {

/// Runs `command` with `file` as its last argument, or the copy of it that a printer should have
/// (see PrintCopy), without a shell and away from the terminal, and waits for it. Throws error 25
/// unless it succeeds, saying why in a line: the program was "not found", or the first line of what
/// the command wrote to its standard error. A command without words does nothing. A request to end
/// the program while the command runs ends it once the copy is removed; the command goes on.
void run_print_command(const std::string& command, const std::filesystem::path& file);

}  // namespace havrel
