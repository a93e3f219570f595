#include "platform/code_page.h"

#include <cstdint>
#include <cstring>

namespace havrel {
namespace {

constexpr std::u32string_view control_glyphs = U" ☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼";
constexpr char32_t delete_glyph = U'⌂';
constexpr std::u32string_view upper_half =
    U"ÇüéâäàåçêëèïîìÄÅÉæÆôöòûùÿÖÜ¢£¥₧ƒ"
    U"áíóúñÑªº¿⌐¬½¼¡«»░▒▓│┤╡╢╖╕╣║╗╝╜╛┐"
    U"└┴┬├─┼╞╟╚╔╩╦╠═╬╧╨╤╥╙╘╒╓╫╪┘┌█▄▌▐▀"
    U"αßΓπΣσµτΦΘΩδ∞φε∩≡±≥≤⌠⌡÷≈°∙·√ⁿ²■\u00A0";
static_assert(control_glyphs.size() == 32 && upper_half.size() == 128);

/// Beyond Unicode, so that no character of a text can be taken for it.
constexpr char32_t not_a_character = 0x110000;

bool is_control(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F'; }

bool is_printable_ascii(char byte) {
  return static_cast<unsigned char>(byte) < 128 && !is_control(byte);
}

void append_utf8(std::string& out, char32_t character) {
  if (character < 0x80) {
    out += static_cast<char>(character);
    return;
  }
  if (character < 0x800) {
    out += static_cast<char>(0xC0 | (character >> 6));
  } else {
    out += static_cast<char>(0xE0 | (character >> 12));
    out += static_cast<char>(0x80 | ((character >> 6) & 0x3F));
  }
  out += static_cast<char>(0x80 | (character & 0x3F));
}

/// Takes the first character off `text`; what is not UTF-8 comes off as `not_a_character`.
char32_t take_character(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  char32_t character = lead & (lead < 0xE0 ? 0x1F : lead < 0xF0 ? 0x0F : 0x07);
  int continuations = 0;
  for (; !text.empty() && (text.front() & 0xC0) == 0x80 && continuations < 3;
       text.remove_prefix(1), ++continuations) {
    character = (character << 6) | (text.front() & 0x3F);
  }
  const bool two_bytes = (lead & 0xE0) == 0xC0 && continuations == 1 && character >= 0x80;
  const bool three_bytes = (lead & 0xF0) == 0xE0 && continuations == 2 && character >= 0x800 &&
                           (character < 0xD800 || character > 0xDFFF);
  const bool four_bytes =
      (lead & 0xF8) == 0xF0 && continuations == 3 && character >= 0x10000 && character <= 0x10FFFF;
  return two_bytes || three_bytes || four_bytes ? character : not_a_character;
}

constexpr std::uint64_t each_byte = 0x0101010101010101;
constexpr std::uint64_t high_bits = each_byte * 0x80;

/// Whether no byte of the eight is above 127.
bool all_ascii(std::uint64_t bytes) { return (bytes & high_bits) == 0; }

/// Whether all eight are printable ASCII, tested at once: no high bit, no byte below a blank (a
/// byte below it borrows into its high bit), and no DEL (which is zero once DEL is taken away).
bool all_printable_ascii(std::uint64_t bytes) {
  const std::uint64_t below_blank = (bytes - each_byte * ' ') & ~bytes & high_bits;
  const std::uint64_t less_del = bytes ^ (each_byte * 0x7F);
  const std::uint64_t deletes = (less_del - each_byte) & ~less_del & high_bits;
  return all_ascii(bytes) && (below_blank | deletes) == 0;
}

/// Appends `text` in UTF-8: the bytes for which `stays` holds as they are, the others as their
/// pictures. `all_stay` tells the same of eight bytes at once, which saves most of the time.
template <typename Predicate, typename WordPredicate>
void append_with_glyphs(std::string& out, std::string_view text, Predicate stays,
                        WordPredicate all_stay) {
  while (!text.empty()) {
    std::size_t plain = 0;
    for (std::uint64_t bytes = 0; plain + sizeof bytes <= text.size(); plain += sizeof bytes) {
      std::memcpy(&bytes, text.data() + plain, sizeof bytes);
      if (!all_stay(bytes)) break;
    }
    while (plain < text.size() && stays(text[plain])) ++plain;
    out += text.substr(0, plain);
    if (plain == text.size()) return;
    append_utf8(out, glyph_of(text[plain]));
    text.remove_prefix(plain + 1);
  }
}

}  // namespace

char32_t glyph_of(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < 32) return control_glyphs[code];
  if (code == 127) return delete_glyph;
  return code < 128 ? code : upper_half[code - 128];
}

std::optional<char> byte_of(char32_t character) {
  if (character < 128) return static_cast<char>(character);
  if (character == delete_glyph) return '\x7F';
  if (const auto at = upper_half.find(character); at != std::u32string_view::npos) {
    return static_cast<char>(128 + at);
  }
  if (const auto at = control_glyphs.find(character); at != std::u32string_view::npos) {
    return static_cast<char>(at);
  }
  return std::nullopt;
}

std::string glyphs_as_utf8(std::string_view text) {
  std::string out;
  for (const char byte : text) append_utf8(out, glyph_of(byte));
  return out;
}

void append_as_utf8(std::string& out, std::string_view text) {
  append_with_glyphs(
      out, text, [](char byte) { return static_cast<unsigned char>(byte) < 128; }, all_ascii);
}

void append_glyphs_as_utf8(std::string& out, std::string_view text) {
  append_with_glyphs(out, text, is_printable_ascii, all_printable_ascii);
}

void append_printable(std::string& out, std::string_view text) {
  for (const char byte : text) out += is_control(byte) ? ' ' : byte;
}

std::optional<std::string> to_code_page_exactly(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) {
    const std::optional<char> byte = byte_of(take_character(utf8));
    if (!byte) return std::nullopt;
    out += *byte;
  }
  return out;
}

std::optional<Unconvertible> first_unconvertible(std::string_view utf8) {
  for (std::size_t characters = 0; !utf8.empty(); ++characters) {
    const char32_t character = take_character(utf8);
    if (character == not_a_character) return Unconvertible{characters, std::nullopt};
    if (!byte_of(character)) return Unconvertible{characters, character};
  }
  return std::nullopt;
}

std::string to_code_page(std::string_view utf8) {
  std::string out;
  while (!utf8.empty()) out += byte_of(take_character(utf8)).value_or('?');
  return out;
}

}  // namespace havrel
