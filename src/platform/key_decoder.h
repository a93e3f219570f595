#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace havrel {

struct DecodedKey {
  /// Nothing for a key that the programs do not know, or a character outside the code page.
  std::optional<Key> key;
  /// How many bytes it took.
  std::size_t length = 0;

  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

/// The first key in what a terminal sent; nothing while further bytes could change the answer.
std::optional<DecodedKey> decode_key(std::string_view bytes);

/// What bytes that `decode_key` left undecided mean when no more follow.
DecodedKey decode_unfinished_key(std::string_view bytes);

}  // namespace havrel
