#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "masterfiles/data_file.h"

namespace havrel {

/// The outcome of looking a code up: its name, or the text that says it is not on file.
struct CodeName {
  std::string text;
  bool found = true;
};

/// The name that the file has for `key` now, in the full width of its field.
CodeName read_code_name(DataFile& file, std::string_view key);

/// The names of a file's first codes as they were when it was loaded, cut to 20 characters.
class CodeTable {
 public:
  CodeTable(DataFile& file, std::size_t capacity) : file_(file), capacity_(capacity) {}

  void load();

  /// A code that the table does not hold is read from the file.
  CodeName find(std::string_view code);

 private:
  DataFile& file_;
  std::size_t capacity_;
  std::map<std::string, std::string, std::less<>> names_;
};

}  // namespace havrel
