#pragma once

#include <cstdint>

namespace havrel {

/// A key as the PC keyboard delivers it: one character of the code page, or character 0 and the
/// scan code of a function or cursor key.
struct Key {
  char character = 0;
  std::uint8_t scan_code = 0;

  friend constexpr bool operator==(Key, Key) = default;
};

constexpr Key extended_key(int scan_code) { return {0, static_cast<std::uint8_t>(scan_code)}; }

/// Whether the key stands for a character that can be part of a text.
constexpr bool is_printable(Key key) {
  const auto code = static_cast<unsigned char>(key.character);
  return code >= ' ' && code != 0x7F && code != 0xFF;
}

/// F1 to F10.
constexpr Key function_key(int number) { return extended_key(58 + number); }

inline constexpr Key ctrl_e_key{5};
inline constexpr Key backspace_key{8};
inline constexpr Key tab_key{9};
inline constexpr Key enter_key{13};
inline constexpr Key escape_key{27};

inline constexpr Key shift_tab_key = extended_key(15);
inline constexpr Key alt_d_key = extended_key(32);
inline constexpr Key alt_c_key = extended_key(46);
inline constexpr Key home_key = extended_key(71);
inline constexpr Key up_key = extended_key(72);
inline constexpr Key page_up_key = extended_key(73);
inline constexpr Key left_key = extended_key(75);
inline constexpr Key right_key = extended_key(77);
inline constexpr Key end_key = extended_key(79);
inline constexpr Key down_key = extended_key(80);
inline constexpr Key page_down_key = extended_key(81);
inline constexpr Key insert_key = extended_key(82);
inline constexpr Key delete_key = extended_key(83);
inline constexpr Key alt_f3_key = extended_key(106);

/// No key at all: how a terminal tells that its size has changed.
inline constexpr Key terminal_resized = extended_key(255);

}  // namespace havrel
