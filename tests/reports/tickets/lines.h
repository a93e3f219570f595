/*
 * Splits text into lines with std::getline, so a final newline adds no empty line after it.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace havrel::testing {

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

}  // namespace havrel::testing
