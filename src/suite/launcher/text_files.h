#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files, read and written at once. Failures are thrown as ProgramError.
namespace havrel {

/// The contents, without the byte-order mark that some editors put in front.
std::string read_text_file(const std::filesystem::path& path);

/// Does nothing if there already is such a file, and leaves none behind if it fails.
void write_text_file_unless_present(const std::filesystem::path& path, std::string_view text);

}  // namespace havrel
