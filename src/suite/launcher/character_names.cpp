/*
 * Builds the text that describes a character in an error message: its code point and, if there is
 * one, its Unicode name. The ranges, whose names follow a rule, are tried first; any other
 * character is looked up in the runs, which give the place of its name in the packed list. That
 * list can only be unpacked from its start, since each name builds on the one before.
 */
#include "suite/launcher/character_names.h"

#include <array>
#include <cstdio>
#include <optional>

#include "suite/launcher/character_name_table.h"

namespace havrel {
namespace {

using namespace character_name_table;

std::string hexadecimal(char32_t code_point) {
  // A 32-bit value has at most eight hexadecimal digits, so it fits together with the closing
  // null.
  std::array<char, 16> digits{};
  const int length =
      std::snprintf(digits.data(), digits.size(), "%04X", static_cast<unsigned>(code_point));
  return {digits.data(), static_cast<std::size_t>(length)};
}

/// A syllable is named by its leading consonant, its vowel and its trailing consonant, if any.
std::string hangul_syllable(char32_t code_point) {
  constexpr std::array<std::string_view, 19> leading = {"G", "GG", "N", "D",  "DD", "R", "M",
                                                        "B", "BB", "S", "SS", "",   "J", "JJ",
                                                        "C", "K",  "T", "P",  "H"};
  constexpr std::array<std::string_view, 21> vowels = {"A",   "AE", "YA", "YAE", "EO", "E",  "YEO",
                                                       "YE",  "O",  "WA", "WAE", "OE", "YO", "U",
                                                       "WEO", "WE", "WI", "YU",  "EU", "YI", "I"};
  constexpr std::array<std::string_view, 28> trailing = {
      "",   "G",  "GG", "GS", "N",  "NJ", "NH", "D",  "L", "LG", "LM", "LB", "LS", "LT",
      "LP", "LH", "M",  "B",  "BS", "S",  "SS", "NG", "J", "C",  "K",  "T",  "P",  "H"};
  // U+D55C gives index 10588. With 588 syllables for each leading consonant, that is leading 18,
  // vowel 0 and trailing 4: "H", "A", "N". The code point must not lie below U+AC00.
  const std::size_t index = code_point - 0xAC00;
  const std::size_t per_leading = vowels.size() * trailing.size();
  return std::string(leading[index / per_leading])
      .append(vowels[index % per_leading / trailing.size()])
      .append(trailing[index % trailing.size()]);
}

std::optional<std::size_t> place_in_runs(char32_t code_point) {
  std::size_t before = 0;
  for (const Run& run : runs) {
    // The first test guards the subtraction, which is unsigned and would wrap for a smaller code
    // point.
    if (code_point >= run.first && code_point - run.first < run.count) {
      return before + (code_point - run.first);
    }
    // Names are stored run after run, so each run passed over moves the place on by its count.
    before += run.count;
  }
  return std::nullopt;
}

/// The names are read from the start, each made of part of the one before. It takes about a
/// millisecond, once for an error message.
std::string name_number(std::size_t place) {
  std::string name;
  std::size_t at = 0;
  for (std::size_t number = 0; number <= place; ++number) {
    const std::size_t end = names.find('\n', at);
    // Cuts the name before to the shared part. After "LATIN SMALL LETTER A", a byte of 51 keeps 19
    // characters, and a "B" behind it makes "LATIN SMALL LETTER B". The cast matters because
    // counts above 95 give bytes that are negative in a signed char.
    name.resize(static_cast<unsigned char>(names[at]) - first_count_byte);
    name.append(names.substr(at + 1, end - at - 1));
    at = end + 1;
  }
  return name;
}

std::string name_of(char32_t code_point) {
  for (const Range& range : ranges) {
    if (code_point < range.first || code_point > range.last) continue;
    return std::string(range.prefix) + (range.prefix.starts_with("HANGUL")
                                            ? hangul_syllable(code_point)
                                            : hexadecimal(code_point));
  }
  const std::optional<std::size_t> place = place_in_runs(code_point);
  // An empty name tells described_character to show the code point alone.
  return place ? name_number(*place) : "";
}

}  // namespace

std::string described_character(char32_t character) {
  const std::string name = name_of(character);
  return "U+" + hexadecimal(character) + (name.empty() ? "" : ' ' + name);
}

}  // namespace havrel
