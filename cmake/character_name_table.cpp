// Turns the Unicode Character Database's UnicodeData.txt into the C++ source of the table that
// src/suite/launcher/character_name_table.h declares: character_name_table UNICODEDATA OUTPUT.
//
// Names run in code point order, each one written as how many characters it shares with the one
// before and the rest, which keeps the table at about 40% of the plain names. The ranges whose
// names are made from their code points are kept as ranges.

#include <cstdint>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "suite/launcher/character_name_table.h"

namespace {

using havrel::character_name_table::first_count_byte;
using havrel::character_name_table::max_shared;

struct Name {
  std::uint32_t code_point;
  std::string text;
};

struct NamedRange {
  std::uint32_t first;
  std::uint32_t last;
  std::string prefix;
};

/// The prefix of the names in a range of UnicodeData.txt, such as "<CJK Ideograph, First>", or
/// empty for ranges without names, such as the private use areas.
std::string range_prefix(const std::string& label) {
  if (label.starts_with("<CJK Ideograph")) return "CJK UNIFIED IDEOGRAPH-";
  if (label.starts_with("<Tangut Ideograph")) return "TANGUT IDEOGRAPH-";
  if (label.starts_with("<Hangul Syllable")) return "HANGUL SYLLABLE ";
  return "";
}

std::string hex(std::uint32_t value) {
  std::ostringstream text;
  text << "0x" << std::hex << std::uppercase << value;
  return text.str();
}

/// Every byte as an octal escape but letters, digits, the blank and the hyphen.
std::string literal(const std::string& bytes) {
  std::string text = "\"";
  for (const unsigned char byte : bytes) {
    if ((byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == ' ' ||
        byte == '-') {
      text += static_cast<char>(byte);
    } else {
      const char digits[] = {'\\', static_cast<char>('0' + (byte >> 6)),
                             static_cast<char>('0' + ((byte >> 3) & 7)),
                             static_cast<char>('0' + (byte & 7)), '\0'};
      text += digits;
    }
  }
  return text + '"';
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: character_name_table UNICODEDATA OUTPUT\n";
    return 2;
  }
  std::ifstream database(argv[1]);
  if (!database) {
    std::cerr << "character_name_table: cannot read " << argv[1] << '\n';
    return 1;
  }
  std::vector<Name> names;
  std::vector<NamedRange> ranges;
  for (std::string line; std::getline(database, line);) {
    const std::size_t semicolon = line.find(';');
    const auto code_point =
        static_cast<std::uint32_t>(std::stoul(line.substr(0, semicolon), nullptr, 16));
    const std::string name =
        line.substr(semicolon + 1, line.find(';', semicolon + 1) - semicolon - 1);
    if (name.ends_with(", First>")) {
      ranges.push_back({code_point, code_point, range_prefix(name)});
    } else if (name.ends_with(", Last>")) {
      ranges.back().last = code_point;
      if (ranges.back().prefix.empty()) ranges.pop_back();
    } else if (!name.starts_with('<')) {
      names.push_back({code_point, name});
    }
  }

  std::ofstream out(argv[2]);
  out << "// Made by cmake/character_name_table.cpp from UnicodeData.txt; not to be edited.\n"
         "#include \"suite/launcher/character_name_table.h\"\n\n"
         "namespace havrel::character_name_table {\n\n"
         "constexpr Run run_list[] = {\n";
  for (std::size_t at = 0; at < names.size();) {
    std::size_t end = at + 1;
    while (end < names.size() && names[end].code_point == names[end - 1].code_point + 1) ++end;
    out << "    {" << hex(names[at].code_point) << ", " << end - at << "},\n";
    at = end;
  }
  out << "};\nconst std::span<const Run> runs = run_list;\n\nconstexpr Range range_list[] = {\n";
  for (const NamedRange& range : ranges) {
    out << "    {" << hex(range.first) << ", " << hex(range.last) << ", \"" << range.prefix
        << "\"},\n";
  }
  out << "};\nconst std::span<const Range> ranges = range_list;\n\nconst std::string_view names "
         "=\n";
  const std::string* before = nullptr;
  for (const Name& name : names) {
    std::size_t shared = 0;
    while (before != nullptr && shared < before->size() && shared < name.text.size() &&
           shared < max_shared && (*before)[shared] == name.text[shared]) {
      ++shared;
    }
    out << "    "
        << literal(static_cast<char>(first_count_byte + shared) + name.text.substr(shared) + '\n')
        << '\n';
    before = &name.text;
  }
  out << ";\n\n}  // namespace havrel::character_name_table\n";
  return out.flush() ? 0 : 1;
}
