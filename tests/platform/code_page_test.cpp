/*
 * Checks the conversion between code page 437 and UTF-8 in both directions. Text bound for a file
 * either keeps its control bytes or shows them as pictures, and a printer gets blanks in their
 * place. The way back must recognise malformed UTF-8 and characters that the code page lacks.
 */
#include "platform/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

namespace havrel {
namespace {

std::string bytes_between(int first, int last) {
  std::string bytes;
  // Both ends are included. The counter is an int, because a char could not count past 255 to end
  // the loop.
  for (int code = first; code <= last; ++code) bytes += static_cast<char>(code);
  return bytes;
}

TEST(CodePage, AFileGetsWhatTheSystemsOwnConverterWouldWrite) {
  std::string bytes = bytes_between(0, 255);
  std::string written;
  append_as_utf8(written, bytes);

  // No character of this code page needs more than three bytes in UTF-8, so the buffer suffices.
  // iconv moves out forward, which marks the end of the result.
  std::string expected(3 * bytes.size(), '\0');
  char* in = bytes.data();
  char* out = expected.data();
  std::size_t in_left = bytes.size();
  std::size_t out_left = expected.size();
  iconv_t converter = iconv_open("UTF-8", "CP437");
  ASSERT_EQ(iconv(converter, &in, &in_left, &out, &out_left), 0U);
  iconv_close(converter);
  EXPECT_EQ(written, std::string(expected.data(), out));
}

TEST(CodePage, EveryByteShowsAsAPictureThatLeadsBackToIt) {
  for (const char byte : bytes_between(0, 255)) {
    const char32_t glyph = glyph_of(byte);
    EXPECT_TRUE(glyph >= 0xA0 || (glyph >= 0x20 && glyph < 0x7F)) << int{byte};
  }
  // Byte 0 is left out: it shows as a blank and would come back as 0x20.
  EXPECT_EQ(to_code_page_exactly(glyphs_as_utf8(bytes_between(1, 255))), bytes_between(1, 255));
}

TEST(CodePage, AStoredControlIsAPictureInAFileAndABlankOnAPrinter) {
  // The length is given because the text contains a zero byte, at which a plain literal would end.
  const std::string stored("a\0b\r\nc\x1b\x7F\x82~", 10);
  std::string in_file = "=";
  append_glyphs_as_utf8(in_file, stored);
  EXPECT_EQ(in_file, "=a b♪◙c←⌂é~");
  std::string on_printer = "=";
  append_printable(on_printer, stored);
  EXPECT_EQ(on_printer, "=a b  c  \x82~");
}

TEST(CodePage, SeesEveryByteInALongRunOfPlainText) {
  // Bytes that a test of eight at a time could take for another kind, at each distance after
  // each byte, so that plain bytes stand between two that change.
  for (const char next : std::string("x !\x1F\x7F\x80\xFF\0", 8)) {
    for (const char byte : bytes_between(0, 255)) {
      for (std::size_t place = 0; place <= 16; ++place) {
        for (std::size_t gap = 1; gap <= 8; ++gap) {
          // The last place, 16, plus the widest gap, 8, is index 24, so 25 characters are just
          // enough.
          std::string text(25, 'x');
          text[place] = byte;
          text[place + gap] = next;
          std::string in_file;
          append_glyphs_as_utf8(in_file, text);
          EXPECT_EQ(in_file, glyphs_as_utf8(text))
              << int{byte} << " then " << int{next} << " " << gap << " after " << place;
          std::string as_utf8 = "=";
          append_as_utf8(as_utf8, text);
          std::string expected = "=";
          // The expected text is built one byte at a time, so no shortcut for runs can affect it.
          for (const char each : text) {
            expected += static_cast<unsigned char>(each) < 128 ? std::string(1, each)
                                                               : glyphs_as_utf8({&each, 1});
          }
          EXPECT_EQ(as_utf8, expected)
              << int{byte} << " then " << int{next} << " " << gap << " after " << place;
        }
      }
    }
  }
}

TEST(CodePage, RefusesWhatIsMalformedOrNotInIt) {
  // The first two are valid but not in the code page; the rest are cut short, a lone continuation
  // byte or overlong forms. Each becomes a single question mark, and the é after it must still be
  // read correctly.
  for (const char* text : {"€", "😀", "\xC3", "\xA9", "\xC0\xAF", "\xE0\x83\xA9", "\xE2\x94"}) {
    EXPECT_EQ(to_code_page_exactly(text), std::nullopt) << text;
    EXPECT_EQ(to_code_page("a" + std::string(text) + "é"), "a?\x82") << text;
  }
}

TEST(CodePage, FindsTheFirstCharacterThatItLacksAndTellsItFromWhatIsNotUtf8) {
  // The place counts characters, not bytes: é takes two bytes, yet the emoji after it is at 1.
  // Malformed input, such as an encoded surrogate or a value above U+10FFFF, has a place but no
  // character.
  const std::pair<std::string, std::optional<Unconvertible>> cases[] = {
      {"Café ░ ╬", std::nullopt},
      {"Don’t", Unconvertible{3, U'’'}},
      {"é😀€", Unconvertible{1, U'😀'}},
      {"ab\xC3", Unconvertible{2, std::nullopt}},
      {"\xED\xA0\x80", Unconvertible{0, std::nullopt}},
      {"\xF4\x90\x80\x80", Unconvertible{0, std::nullopt}},
      {"\xF0\x9F\x98", Unconvertible{0, std::nullopt}},
  };
  for (const auto& [text, expected] : cases) {
    const std::optional<Unconvertible> found = first_unconvertible(text);
    ASSERT_EQ(found.has_value(), expected.has_value()) << text;
    if (!found) continue;
    EXPECT_EQ(found->place, expected->place) << text;
    EXPECT_EQ(found->character, expected->character) << text;
  }
}

}  // namespace
}  // namespace havrel
