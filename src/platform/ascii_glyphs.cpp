#include "platform/ascii_glyphs.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace havrel {
namespace {

/// Stands for "?" in the tables below, where runs of "?" would be read as trigraphs.
constexpr char no_nearer = '_';

/// The pictures of bytes 0 to 31, as code_page.cpp lists them.
constexpr std::string_view control_ascii = " ______*_o______><|!__-|^v><_-^v";
/// Bytes 128 to 255, row by row as code_page.cpp lists them.
constexpr std::string_view upper_half_ascii =
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPf"
    "aiounNao_--__!<>:##|++++++|+++++"
    "++++-++++++++-+++++++++++++#####"
    "as____u_______e_=_><__/~o.._n2# ";
static_assert(control_ascii.size() == 32 && upper_half_ascii.size() == 128);

/// The line-drawing letters of bytes 0xB3 to 0xDA, the lines and corners.
constexpr std::string_view line_letters = "xuuukkuxkjjjkmvwtqnttmlvwtqnvvwwmmllnnjl";

}  // namespace

bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang) {
  std::string name;
  for (const char* variable : {lc_all, lc_ctype, lang}) {
    if (variable != nullptr && *variable != '\0') {
      name = variable;
      break;
    }
  }
  const auto dot = name.find('.');
  if (dot == std::string::npos) return false;
  std::string codeset = name.substr(dot + 1, name.find('@') - dot - 1);
  std::erase(codeset, '-');
  std::ranges::transform(codeset, codeset.begin(), [](unsigned char c) { return std::tolower(c); });
  return codeset == "utf8";
}

AsciiGlyph ascii_glyph_of(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code >= 32 && code < 127) return {byte};
  if (code == 127) return {};
  const char nearest = code < 32 ? control_ascii[code] : upper_half_ascii[code - 128];
  constexpr unsigned first_line = 0xB3;
  const char letter = code >= first_line && code - first_line < line_letters.size()
                          ? line_letters[code - first_line]
                          : '\0';
  return {nearest == no_nearer ? '?' : nearest, letter};
}

}  // namespace havrel
