/*
 * Compares the text that described_character gives for a code point with the expected one: U+ and
 * at least four hexadecimal digits, then the Unicode name where there is one.
 */
#include "suite/launcher/character_names.h"

#include <gmock/gmock.h>

namespace havrel::testing {
namespace {

TEST(CharacterNames, NameEveryAssignedCharacterAndOnlyTheCodePointOfOthers) {
  // The last four cases have no character name in Unicode, so just the number is expected: U+0378
  // is unassigned, U+E000 and U+10FFFD are for private use, and U+0085 is a control character.
  const std::pair<char32_t, std::string> cases[] = {
      {U' ', "U+0020 SPACE"},
      {U'’', "U+2019 RIGHT SINGLE QUOTATION MARK"},
      {U'“', "U+201C LEFT DOUBLE QUOTATION MARK"},
      {U'–', "U+2013 EN DASH"},
      {U'…', "U+2026 HORIZONTAL ELLIPSIS"},
      {U'€', "U+20AC EURO SIGN"},
      {U'\u00AD', "U+00AD SOFT HYPHEN"},
      {U'Ł', "U+0141 LATIN CAPITAL LETTER L WITH STROKE"},
      {U'가', "U+AC00 HANGUL SYLLABLE GA"},
      {U'힣', "U+D7A3 HANGUL SYLLABLE HIH"},
      {U'一', "U+4E00 CJK UNIFIED IDEOGRAPH-4E00"},
      {U'\U0002A6DF', "U+2A6DF CJK UNIFIED IDEOGRAPH-2A6DF"},
      {U'😀', "U+1F600 GRINNING FACE"},
      {U'\U000E01EF', "U+E01EF VARIATION SELECTOR-256"},
      {U'\u0378', "U+0378"},
      {U'\uE000', "U+E000"},
      {U'\U0010FFFD', "U+10FFFD"},
      {U'\u0085', "U+0085"},
  };
  for (const auto& [character, description] : cases) {
    EXPECT_EQ(described_character(character), description);
  }
}

}  // namespace
}  // namespace havrel::testing
