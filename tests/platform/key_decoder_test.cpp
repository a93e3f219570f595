#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace havrel {
namespace {

TEST(KeyDecoder, DecidesAKeyAtItsLastByteAndNoSooner) {
  const std::vector<std::pair<std::string, std::optional<Key>>> cases{
      {"a", Key{'a'}},
      {"\n", enter_key},
      {"\x7F", backspace_key},
      {"é", Key{'\x82'}},
      {"╔", Key{'\xC9'}},
      {"\033OP", function_key(1)},
      {"\033[[E", function_key(5)},
      {"\033[17~", function_key(6)},
      {"\0331", function_key(1)},
      {"\0330", function_key(10)},
      {"\033[1;2R", alt_f3_key},
      {"\033[1;3R", alt_f3_key},
      {"\033c", alt_c_key},
      {"\033D", alt_d_key},
      {"\033[D", left_key},
      {"\033[Z", shift_tab_key},
      // None of these may leave a stray Esc or letter behind.
      {"\033[1;5A", std::nullopt},
      {"\033[24~", std::nullopt},
      {"€", std::nullopt},
      {"😀", std::nullopt},
      {"←", std::nullopt},
      {"\x80", std::nullopt},
  };
  for (const auto& [bytes, key] : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      EXPECT_EQ(decode_key(bytes.substr(0, length)), std::nullopt);
    }
    EXPECT_EQ(decode_key(bytes), (DecodedKey{key, bytes.size()}));
  }
}

TEST(KeyDecoder, LeavesTheKeyAfterAnEscOrABrokenSequence) {
  EXPECT_EQ(decode_key("\033\033"), (DecodedKey{escape_key, 1}));
  EXPECT_EQ(decode_key("\033Y"), (DecodedKey{escape_key, 1}));
  EXPECT_EQ(decode_key("\033[1\r"), (DecodedKey{std::nullopt, 3}));
  EXPECT_EQ(decode_key("\xC3Y"), (DecodedKey{std::nullopt, 1}));
}

}  // namespace
}  // namespace havrel
