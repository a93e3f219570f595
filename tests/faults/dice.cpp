/*
 * Makes noise and damages text with draws from one seeded engine, so a changed number or order of
 * draws alters what a seed yields from there on.
 */
#include "faults/dice.h"

namespace havrel::testing {

std::string Dice::bytes(std::size_t count) {
  using namespace std::string_view_literals;
  constexpr std::string_view telling = "   00011299YNDSPLZ-.,\"%=[]\n\r\f\0\xC3\xFF"sv;
  const bool any = one_in(2);
  std::string text(count, ' ');
  for (char& byte : text) byte = any ? static_cast<char>(below(256)) : pick(telling);
  return text;
}

std::string Dice::damaged(std::string text, std::size_t most) {
  // At least one stretch is damaged, and `most` must not be 0, since below would divide by it.
  for (std::size_t left = 1 + below(most); left > 0; --left) {
    // `at` may equal the size: inserting there appends, while a larger value would throw.
    const std::size_t at = below(text.size() + 1);
    const std::size_t length = 1 + below(one_in(8) ? 200 : 4);
    switch (below(5)) {
      case 0:
        text.insert(at, bytes(length));
        break;
      case 1:
        text.erase(at, length);
        break;
      case 2:
        text.insert(at, text.substr(at, length));
        break;
      default:
        text.replace(at, length, bytes(length));
    }
  }
  return text;
}

}  // namespace havrel::testing
