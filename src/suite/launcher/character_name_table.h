#pragma once

#include <cstddef>
#include <span>
#include <string_view>

/// The names of Unicode's characters, made at build time from its UnicodeData.txt.
namespace havrel::character_name_table {

/// Characters of consecutive code points, each with a name of its own in `names`.
struct Run {
  char32_t first;
  std::size_t count;
};

/// Characters named by a prefix followed by their code point in hexadecimal, or for the Hangul
/// syllables by their sounds.
struct Range {
  char32_t first;
  char32_t last;
  std::string_view prefix;
};

/// Each name of `names` starts with a byte that tells how many characters it shares with the name
/// before: the byte's value less `first_count_byte`.
inline constexpr unsigned char first_count_byte = 32;
inline constexpr std::size_t max_shared = 200;

extern const std::span<const Run> runs;
extern const std::span<const Range> ranges;
/// The names of the characters of `runs`, in order, each ended by a line feed.
extern const std::string_view names;

}  // namespace havrel::character_name_table
