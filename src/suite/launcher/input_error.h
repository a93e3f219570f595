#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace havrel {

/// A fault in a file that a person wrote. `what()` is "file:line: complaint", in UTF-8.
class InputError : public std::runtime_error {
 public:
  InputError(const std::filesystem::path& file, std::size_t line, const std::string& complaint)
      : std::runtime_error(file.string() + ':' + std::to_string(line) + ": " + complaint) {}
};

/// A value that cannot be used. Whoever knows where it stands makes an InputError of it.
class BadValue : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace havrel
