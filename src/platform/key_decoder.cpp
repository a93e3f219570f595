#include "platform/key_decoder.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/code_page.h"

namespace havrel {
namespace {

constexpr char escape = escape_key.character;

struct Spellings {
  Key key;
  std::vector<std::string_view> after_escape;
};

/// The spellings that common terminals send for these keys and for no other key, all taken since
/// TERM often names a near relative only.
std::optional<Key> key_spelled(std::string_view after_escape, TerminalKind kind) {
  static const std::vector<Spellings> table{
      {up_key, {"[A", "OA"}},
      {down_key, {"[B", "OB"}},
      {right_key, {"[C", "OC"}},
      {left_key, {"[D", "OD"}},
      {home_key, {"[H", "OH", "[1~", "[7~"}},
      {end_key, {"[F", "OF", "[4~", "[8~"}},
      {insert_key, {"[2~"}},
      {delete_key, {"[3~"}},
      {page_up_key, {"[5~"}},
      {page_down_key, {"[6~"}},
      {shift_tab_key, {"[Z"}},
      {enter_key, {"OM"}},
      // Not ESC [ P, Q or S, which are F4, F5 and F7 of the SCO keyboards of PuTTY and xterm.
      {function_key(1), {"OP", "[11~", "[[A"}},
      {function_key(2), {"OQ", "[12~", "[[B"}},
      {function_key(3), {"OR", "[13~", "[[C"}},
      {function_key(4), {"OS", "[14~", "[[D"}},
      {function_key(5), {"[15~", "[[E"}},
      {function_key(6), {"[17~"}},
      {function_key(7), {"[18~"}},
      {function_key(8), {"[19~"}},
      {function_key(9), {"[20~"}},
      {function_key(10), {"[21~"}},
      {alt_f3_key, {"[1;3R", "O3R", "O1;3R", "[13;3~"}},
      // Shift-F3, for desktops that keep Alt-F3 to themselves.
      {alt_f3_key, {"O2R", "O1;2R", "[13;2~"}},
  };
  for (const auto& [key, spellings] : table) {
    if (std::ranges::find(spellings, after_escape) != spellings.end()) return key;
  }
  // Two more spellings of Shift-F3, each taken only where it cannot be another key.
  const bool shift_f3 = (after_escape == "[1;2R" && kind != TerminalKind::multiplexer) ||
                        (after_escape == "[25~" && kind == TerminalKind::vt220);
  return shift_f3 ? std::optional(alt_f3_key) : std::nullopt;
}

/// What a key means with Alt, which a terminal sends as Esc before the key. Alt-1 to Alt-0 are F1
/// to F10 where a desktop keeps the function keys, and the Linux console sends Shift-Tab so.
std::optional<Key> with_alt(std::optional<Key> key) {
  if (key == function_key(3)) return alt_f3_key;
  if (!key || key->scan_code != 0) return std::nullopt;
  switch (const char character = key->character) {
    case '0':
      return function_key(10);
    case 'c':
    case 'C':
      return alt_c_key;
    case 'd':
    case 'D':
      return alt_d_key;
    case '\t':
      return shift_tab_key;
    default:
      if (character >= '1' && character <= '9') return function_key(character - '0');
      return std::nullopt;
  }
}

std::optional<DecodedKey> decode_escape_sequence(std::string_view bytes, TerminalKind kind) {
  if (bytes.size() < 2) return std::nullopt;
  if (bytes[1] != '[' && bytes[1] != 'O') {
    // Anything else behind an Esc in one burst is another key with Alt: taken as Esc and then
    // that key, an Alt key would leave what the operator was doing.
    const std::optional<DecodedKey> key = decode_key(bytes.substr(1), kind);
    if (!key) return std::nullopt;
    return DecodedKey{with_alt(key->key), key->length + 1};
  }
  for (std::size_t at = bytes.substr(1, 2) == "[[" ? 3 : 2; at < bytes.size(); ++at) {
    const auto byte = static_cast<unsigned char>(bytes[at]);
    if (byte < ' ' || byte > '~') return DecodedKey{std::nullopt, at};
    const bool is_parameter = byte >= '0' && byte <= '?';
    if (!is_parameter) return DecodedKey{key_spelled(bytes.substr(1, at), kind), at + 1};
  }
  return std::nullopt;
}

std::optional<DecodedKey> decode_utf8(std::string_view bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  for (std::size_t at = 1; at < length; ++at) {
    if (at == bytes.size()) return std::nullopt;
    if ((bytes[at] & 0xC0) != 0x80) return DecodedKey{std::nullopt, at};
  }
  const std::optional<std::string> text = to_code_page_exactly(bytes.substr(0, length));
  // The picture of a control byte must not act as that byte: a pasted arrow is not Esc.
  if (!text || static_cast<unsigned char>(text->front()) < 0x80) {
    return DecodedKey{std::nullopt, length};
  }
  return DecodedKey{Key{text->front()}, length};
}

}  // namespace

TerminalKind terminal_kind(std::string_view term, bool in_tmux) {
  const auto named = [&](std::initializer_list<std::string_view> names) {
    return std::ranges::any_of(names,
                               [&](std::string_view name) { return term.starts_with(name); });
  };
  if (in_tmux || named({"tmux", "screen"})) return TerminalKind::multiplexer;
  if (named({"linux", "rxvt", "Eterm", "putty"})) return TerminalKind::vt220;
  return TerminalKind::xterm;
}

std::optional<DecodedKey> decode_key(std::string_view bytes, TerminalKind kind) {
  if (bytes.empty()) return std::nullopt;
  switch (const char first = bytes.front()) {
    case escape:
      return decode_escape_sequence(bytes, kind);
    case '\0':
      return DecodedKey{std::nullopt, 1};
    case '\n':  // An Enter typed between two programs, while the line was in its ordinary mode.
      return DecodedKey{enter_key, 1};
    case '\x7F':
      return DecodedKey{backspace_key, 1};
    default:
      return (first & 0x80) != 0 ? decode_utf8(bytes) : DecodedKey{Key{first}, 1};
  }
}

DecodedKey decode_unfinished_key(std::string_view bytes) {
  if (bytes.size() == 1 && bytes.front() == escape) return {escape_key, 1};
  return {std::nullopt, bytes.size()};
}

}  // namespace havrel
