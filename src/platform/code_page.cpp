#include "platform/code_page.h"

#include <algorithm>
#include <array>
#include <bit>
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

/// A character of the code page as it is written in UTF-8: one to three bytes.
struct Utf8Bytes {
  std::array<char, 3> bytes;
  std::uint8_t size;
};

constexpr Utf8Bytes utf8_of(char32_t character) {
  if (character < 0x80) return {{static_cast<char>(character)}, 1};
  if (character < 0x800) {
    return {
        {static_cast<char>(0xC0 | (character >> 6)), static_cast<char>(0x80 | (character & 0x3F))},
        2};
  }
  return {{static_cast<char>(0xE0 | (character >> 12)),
           static_cast<char>(0x80 | ((character >> 6) & 0x3F)),
           static_cast<char>(0x80 | (character & 0x3F))},
          3};
}

void append_utf8(std::string& out, char32_t character) {
  const Utf8Bytes utf8 = utf8_of(character);
  out.append(utf8.bytes.data(), utf8.size);
}

constexpr char32_t glyph_in_code_page(char byte) {
  const auto code = static_cast<unsigned char>(byte);
  if (code < 32) return control_glyphs[code];
  if (code == 127) return delete_glyph;
  return code < 128 ? code : upper_half[code - 128];
}

constexpr bool is_control(char byte) {
  return static_cast<unsigned char>(byte) < ' ' || byte == '\x7F';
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

/// The high bit of each of eight bytes that is above 127.
std::uint64_t above_ascii(std::uint64_t bytes) { return bytes & high_bits; }

/// The high bit of each of eight bytes that is not printable ASCII: above 127, below a blank (a
/// byte below it borrows into its high bit), or a DEL (which is zero once DEL is taken away). A
/// borrow may mark the byte after such a one too, so only the first mark is sure.
std::uint64_t unprintable(std::uint64_t bytes) {
  const std::uint64_t below_blank = (bytes - each_byte * ' ') & ~bytes & high_bits;
  const std::uint64_t less_del = bytes ^ (each_byte * 0x7F);
  const std::uint64_t deletes = (less_del - each_byte) & ~less_del & high_bits;
  return above_ascii(bytes) | below_blank | deletes;
}

/// The UTF-8 of every byte: the picture of those below 128 for which `keeps` does not hold.
constexpr std::array<Utf8Bytes, 256> utf8_of_each_byte(bool (*keeps)(char byte)) {
  std::array<Utf8Bytes, 256> each{};
  for (int code = 0; code < 256; ++code) {
    const auto byte = static_cast<char>(code);
    each[code] = utf8_of(code < 128 && keeps(byte) ? code : glyph_in_code_page(byte));
  }
  return each;
}

/// Appends `text` in UTF-8, each byte as `utf8` has it. `marks` tells of eight bytes at once which
/// ones may not stay as they are, the first of them surely, so that a run of bytes that stay is
/// copied as it stands: that saves most of the time in a text of accented names too.
template <typename Marks>
void append_with_glyphs(std::string& out, std::string_view text,
                        const std::array<Utf8Bytes, 256>& utf8, Marks marks) {
  constexpr std::size_t word = sizeof(std::uint64_t);
  // The first of eight bytes is the lowest, and its mark the lowest bit set.
  static_assert(std::endian::native == std::endian::little);
  const auto bytes_at = [&](std::size_t at) {
    std::uint64_t bytes = 0;
    std::memcpy(&bytes, text.data() + at, word);
    return bytes;
  };
  const auto stays = [&](char byte) {
    const Utf8Bytes& bytes = utf8[static_cast<unsigned char>(byte)];
    return bytes.size == 1 && bytes.bytes[0] == byte;
  };
  std::size_t at = 0;
  while (at + word <= text.size() && marks(bytes_at(at)) == 0) at += word;
  while (at < text.size() && stays(text[at])) ++at;
  out.append(text.substr(0, at));
  if (at == text.size()) return;

  // Room for three bytes of UTF-8 a byte, which is also room for eight at a time.
  const std::size_t start = out.size();
  out.resize(start + 3 * (text.size() - at));
  char* to = out.data() + start;
  while (at < text.size()) {
    if (at + word <= text.size()) {
      const std::uint64_t bytes = bytes_at(at);
      const std::uint64_t marked = marks(bytes);
      // All eight are copied; those from the first marked one on are written over next.
      std::memcpy(to, &bytes, word);
      const std::size_t staying = marked == 0 ? word : std::countr_zero(marked) / 8;
      to += staying;
      at += staying;
      if (marked == 0) continue;
    }
    const Utf8Bytes& bytes = utf8[static_cast<unsigned char>(text[at++])];
    std::memcpy(to, bytes.bytes.data(), bytes.bytes.size());
    to += bytes.size;
  }
  out.resize(to - out.data());
}

}  // namespace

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

char32_t glyph_of(char byte) { return glyph_in_code_page(byte); }

std::string glyphs_as_utf8(std::string_view text) {
  std::string out;
  for (const char byte : text) append_utf8(out, glyph_of(byte));
  return out;
}

void append_as_utf8(std::string& out, std::string_view text) {
  static constexpr std::array<Utf8Bytes, 256> utf8 =
      utf8_of_each_byte([](char /*below_128*/) { return true; });
  append_with_glyphs(out, text, utf8, [](std::uint64_t bytes) { return above_ascii(bytes); });
}

void append_glyphs_as_utf8(std::string& out, std::string_view text) {
  static constexpr std::array<Utf8Bytes, 256> utf8 =
      utf8_of_each_byte([](char byte) { return !is_control(byte); });
  append_with_glyphs(out, text, utf8, [](std::uint64_t bytes) { return unprintable(bytes); });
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
