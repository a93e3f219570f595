#include "platform/ascii_glyphs.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "platform/code_page.h"

namespace havrel {
namespace {

TEST(AsciiGlyphs, OnlyAUtf8LocaleMakesAUtf8Terminal) {
  struct Case {
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    bool utf8;
  };
  // The first variable that is set and not empty decides, in the order LC_ALL, LC_CTYPE, LANG. So
  // C in LC_ALL overrides a UTF-8 LANG, an empty LC_ALL is passed over, and fr_FR in LC_CTYPE
  // means no UTF-8 even though LANG has it. Spelling varies: utf8 counts as well as UTF-8, also
  // with a modifier such as @euro behind it.
  for (const Case& locale : {
           Case{nullptr, nullptr, nullptr, false},
           Case{nullptr, nullptr, "C", false},
           Case{nullptr, nullptr, "POSIX", false},
           Case{nullptr, nullptr, "en_GB.ISO-8859-1", false},
           Case{nullptr, nullptr, "C.UTF-8", true},
           Case{nullptr, nullptr, "en_US.utf8", true},
           Case{nullptr, nullptr, "de_DE.UTF-8@euro", true},
           Case{"C", nullptr, "C.UTF-8", false},
           Case{"", "C.UTF-8", "C", true},
           Case{nullptr, "fr_FR", "fr_FR.UTF-8", false},
       }) {
    EXPECT_EQ(locale_is_utf8(locale.lc_all, locale.lc_ctype, locale.lang), locale.utf8)
        << (locale.lc_all ? locale.lc_all : "-") << ' ' << (locale.lc_ctype ? locale.lc_ctype : "-")
        << ' ' << (locale.lang ? locale.lang : "-");
  }
}

TEST(AsciiGlyphs, EveryByteBecomesPrintableAscii) {
  for (int code = 0; code < 256; ++code) {
    const char ascii = ascii_glyph_of(static_cast<char>(code)).ascii;
    EXPECT_TRUE(ascii >= ' ' && ascii <= '~') << code;
    // Printable ASCII must come through unchanged; control codes, 0x7F and the upper half only
    // have to become something printable.
    if (code >= ' ' && code < 0x7F) {
      EXPECT_EQ(ascii, code);
    }
  }
}

TEST(AsciiGlyphs, LettersArrowsAndShadesBecomeTheNearestCharacter) {
  for (const auto& [glyph, ascii] :
       std::initializer_list<std::pair<const char*, char>>{{"é", 'e'},
                                                           {"Ç", 'C'},
                                                           {"ñ", 'n'},
                                                           {"Ü", 'U'},
                                                           {"ß", 's'},
                                                           {"↑", '^'},
                                                           {"↓", 'v'},
                                                           {"→", '>'},
                                                           {"◄", '<'},
                                                           {"░", ':'},
                                                           {"█", '#'},
                                                           {"·", '.'},
                                                           {"½", '?'},
                                                           {"Ω", '?'},
                                                           {"\u00A0", ' '},
                                                           {"⌂", '?'},
                                                           {"☺", '?'}}) {
    // The table is written in UTF-8, while the function takes a code page byte, so each glyph is
    // converted first and yields one byte. A glyph with no similar ASCII character becomes a
    // question mark, and none of these may claim a line-drawing letter.
    const AsciiGlyph found = ascii_glyph_of(to_code_page(glyph).front());
    EXPECT_EQ(found.ascii, ascii) << glyph;
    EXPECT_EQ(found.line_drawing, 0) << glyph;
  }
}

TEST(AsciiGlyphs, LinesAndCornersAreDrawnSingleWithTheTerminalsOwnSet) {
  // The letters are those of the VT100 line-drawing set, in which x is the vertical line and q the
  // horizontal one. It has single lines only, so double and mixed forms share the letter of the
  // single form: all four upper left corners become l, or a plus sign in ASCII.
  for (const auto& [glyphs, letter, ascii] :
       std::initializer_list<std::tuple<const char*, char, char>>{{"│║", 'x', '|'},
                                                                  {"─═", 'q', '-'},
                                                                  {"┌╔╓╒", 'l', '+'},
                                                                  {"┐╗╖╕", 'k', '+'},
                                                                  {"└╚╙╘", 'm', '+'},
                                                                  {"┘╝╜╛", 'j', '+'},
                                                                  {"├╞╟╠", 't', '+'},
                                                                  {"┤╡╢╣", 'u', '+'},
                                                                  {"┴╧╨╩", 'v', '+'},
                                                                  {"┬╤╥╦", 'w', '+'},
                                                                  {"┼╪╫╬", 'n', '+'}}) {
    for (const char byte : to_code_page(glyphs)) {
      EXPECT_EQ(ascii_glyph_of(byte).line_drawing, letter) << glyphs;
      EXPECT_EQ(ascii_glyph_of(byte).ascii, ascii) << glyphs;
    }
  }
  int lines = 0;
  for (int code = 0; code < 256; ++code)
    lines += ascii_glyph_of(static_cast<char>(code)).line_drawing != 0;
  // Two verticals, two horizontals and nine groups of four corners and junctions make 40. The
  // count proves that no byte outside the table above has a line-drawing letter.
  EXPECT_EQ(lines, 40);
}

}  // namespace
}  // namespace havrel
