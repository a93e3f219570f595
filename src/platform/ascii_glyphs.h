#pragma once

/// How a terminal whose locale is not UTF-8 shows the code page: in ASCII, with lines and corners
/// from the terminal's own line-drawing set.
namespace havrel {

/// Whether the locale that the environment names (LC_ALL, LC_CTYPE, then LANG) is UTF-8. A
/// terminal is told its character set by the same variables; none at all means ASCII.
bool locale_is_utf8(const char* lc_all, const char* lc_ctype, const char* lang);

struct AsciiGlyph {
  /// The nearest ASCII character, or "?".
  char ascii = '?';
  /// For a line, corner or crossing: its letter in the VT100 line-drawing set, as terminfo's
  /// `acsc` lists them. Double lines are drawn single.
  char line_drawing = 0;
};

AsciiGlyph ascii_glyph_of(char byte);

}  // namespace havrel
