/*
 * Checks how bytes from a terminal become keys, mostly through tables of bytes and the keys
 * expected. decode_key() gives nothing while the bytes may still be the start of a longer
 * sequence; otherwise it gives a length to remove and perhaps a key. decode_unfinished_key()
 * settles what is left when no more bytes follow, and keys_in() joins the two in a loop over a
 * whole input. The kind of terminal matters because the same bytes stand for different keys on
 * different terminals, and the last test checks how that kind is found.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace havrel {
namespace {

TEST(KeyDecoder, DecidesAKeyAtItsLastByteAndNoSooner) {
  // Here std::nullopt as the key means that the bytes are taken as a whole and yield no key. An
  // octal escape ends after three digits, so "\0331" is Esc and then the character 1. A character
  // beyond ASCII is several bytes of input and is expected as one byte of output or as no key: "é"
  // arrives as C3 A9 and becomes 82, while the three bytes of "€" are dropped together.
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
      {"\033\033[13~", alt_f3_key},
      {"\033\033OR", alt_f3_key},
      {"\033\033[[C", alt_f3_key},
      {"\033[D", left_key},
      {"\033[Z", shift_tab_key},
      // None of these may leave a stray Esc or letter behind.
      {"\033[1;5A", std::nullopt},
      {"\033[24~", std::nullopt},
      {"€", std::nullopt},
      {"😀", std::nullopt},
      {"←", std::nullopt},
      {"\x80", std::nullopt},
      // Alt with a key that means nothing with it.
      {"\033b", std::nullopt},
      {"\033\x7F", std::nullopt},
      {"\033\r", std::nullopt},
      {"\033é", std::nullopt},
      {"\033\033[A", std::nullopt},
      {"\033\033[1;3R", std::nullopt},
      {"\033\033c", std::nullopt},
  };
  for (const auto& [bytes, key] : cases) {
    SCOPED_TRACE(::testing::PrintToString(bytes));
    // Tries each proper prefix, the empty one included. For "\033[17~" these are "", Esc, "\033[",
    // "\033[1" and "\033[17": deciding at any of them would leave the rest to be read as typed
    // characters.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      EXPECT_EQ(decode_key(bytes.substr(0, length), TerminalKind::xterm), std::nullopt);
    }
    // Two kinds of nothing meet here. An empty result means undecided; a result whose key is empty
    // means decided, with `length` bytes to remove. The length must cover the whole sequence even
    // where no key comes of it.
    EXPECT_EQ(decode_key(bytes, TerminalKind::xterm), (DecodedKey{key, bytes.size()}));
  }
}

TEST(KeyDecoder, TakesAnEscAloneAsEscAndLeavesTheKeyAfterABrokenSequence) {
  // One Esc with nothing after it is the key itself, but two are taken together and give no key,
  // not Esc twice.
  EXPECT_EQ(decode_unfinished_key("\033"), (DecodedKey{escape_key, 1}));
  EXPECT_EQ(decode_unfinished_key("\033\033"), (DecodedKey{std::nullopt, 2}));
  // A sequence broken by a byte that cannot belong to it is dropped up to that byte. Of "\033[1\r"
  // the first 3 bytes go, and '\r' stays for the next call.
  EXPECT_EQ(decode_key("\033[1\r", TerminalKind::xterm), (DecodedKey{std::nullopt, 3}));
  EXPECT_EQ(decode_key("\033\033[1\r", TerminalKind::xterm), (DecodedKey{std::nullopt, 4}));
  // C3 begins a two-byte character, but Y cannot continue it, so only the one byte is dropped and
  // Y is kept. Y is no hexadecimal digit, so the escape in the literal ends before it.
  EXPECT_EQ(decode_key("\xC3Y", TerminalKind::xterm), (DecodedKey{std::nullopt, 1}));
}

/// What the programs make of the bytes, a key that they do not know left out.
std::vector<Key> keys_in(std::string_view bytes, TerminalKind kind) {
  std::vector<Key> keys;
  while (!bytes.empty()) {
    // `bytes` is all the input there is, so undecided here means unfinished. "\033\033" shows it:
    // decode_key() would wait for more, decode_unfinished_key() takes both bytes without a key,
    // and the result is empty. The argument of value_or() is evaluated each time, even when
    // decode_key() has decided.
    const DecodedKey decoded = decode_key(bytes, kind).value_or(decode_unfinished_key(bytes));
    if (decoded.key) keys.push_back(*decoded.key);
    // Each decoded length must be at least 1, or this loop would not end.
    bytes.remove_prefix(decoded.length);
  }
  return keys;
}

// One key press: `key` is just a name for the failure message, and an empty `taken_as` means that
// the press must have no effect at all.
struct Press {
  std::string_view key;
  std::string_view bytes;
  std::vector<Key> taken_as;
};

struct TerminalKeys {
  std::string_view terminal;
  TerminalKind kind;
  std::vector<Press> presses;
};

// The bytes are what each terminal sent for the key, or what its terminfo entry lists.
TEST(KeyDecoder, TakesWhatEachTerminalSendsForAKeyAsThatKeyOrAsNone) {
  // Many rows expect this for Shift-F3 as well as for Alt-F3. A keyboard that sends "\033OR" for
  // both F3 and Shift-F3 leaves nothing to tell them apart, so f3 is expected there.
  const Key alt_f3 = alt_f3_key;
  const Key f3 = function_key(3);
  // The kind decides where terminals disagree. "\033[25~" is Shift-F3 on the Linux console and in
  // rxvt, so vt220 takes it as alt_f3, but an xterm may send it for Ctrl-F3, so xterm ignores it.
  // "\033[1;2R" is Shift-F3 in xterm, but through tmux it can be Shift-F3 or Shift-F5, depending
  // on the terminal outside, so multiplexer ignores it. A new row has to agree with the others of
  // its kind that have the same bytes.
  const std::vector<TerminalKeys> terminals{
      {"xterm",
       TerminalKind::xterm,
       {{"F1", "\033OP", {function_key(1)}},
        {"F3", "\033OR", {f3}},
        {"F4", "\033OS", {function_key(4)}},
        {"F5", "\033[15~", {function_key(5)}},
        {"F10", "\033[21~", {function_key(10)}},
        {"F11", "\033[23~", {}},
        {"Shift-F1", "\033[1;2P", {}},
        {"Shift-F3", "\033[1;2R", {alt_f3}},
        {"Shift-F5", "\033[15;2~", {}},
        {"Alt-F3", "\033[1;3R", {alt_f3}},
        {"Ctrl-F3", "\033[1;5R", {}},
        {"Alt-Shift-F3", "\033[1;4R", {}},
        {"Ctrl-Shift-F3", "\033[1;6R", {}},
        {"Home", "\033[H", {home_key}},
        {"End", "\033[F", {end_key}},
        {"Up", "\033[A", {up_key}},
        {"Up, cursor keys set to application", "\033OA", {up_key}},
        {"Shift-Up", "\033[1;2A", {}},
        {"Ins", "\033[2~", {insert_key}},
        {"Del", "\033[3~", {delete_key}},
        {"PgUp", "\033[5~", {page_up_key}},
        {"PgDn", "\033[6~", {page_down_key}},
        {"Shift-Tab", "\033[Z", {shift_tab_key}},
        // Alt sends Esc first, as the programs have xterm do.
        {"Alt-1", "\0331", {function_key(1)}},
        {"Alt-0", "\0330", {function_key(10)}},
        {"Alt-C", "\033c", {alt_c_key}},
        {"Alt-Shift-D", "\033D", {alt_d_key}},
        {"Alt-B", "\033b", {}},
        {"Alt-Backspace", "\033\x7F", {}},
        {"Alt-Enter", "\033\r", {}},
        {"Alt-Esc", "\033\033", {}},
        {"Alt-Up", "\033[1;3A", {}},
        {"Alt-PgUp", "\033[5;3~", {}}}},
      {"VTE",
       TerminalKind::xterm,
       {{"Home", "\033OH", {home_key}},
        {"End", "\033OF", {end_key}},
        {"Shift-F3", "\033[1;2R", {alt_f3}},
        {"Alt-1", "\0331", {function_key(1)}},
        {"Alt-0", "\0330", {function_key(10)}},
        {"Alt-C", "\033c", {alt_c_key}},
        {"Alt-D", "\033d", {alt_d_key}}}},
      {"Konsole",
       TerminalKind::xterm,
       {{"Shift-F3", "\033O2R", {alt_f3}},
        {"Alt-F3", "\033O3R", {alt_f3}},
        {"Shift-F5", "\033[15;2~", {}}}},
      {"xterm with a VT220 keyboard",
       TerminalKind::xterm,
       {{"Home", "\033[1~", {home_key}},
        {"End", "\033[4~", {end_key}},
        {"Shift-F3", "\033OR", {f3}},
        {"Ctrl-F3", "\033[25~", {}},
        {"Ctrl-F5", "\033[28~", {}}}},
      {"xterm with its old function keys",
       TerminalKind::xterm,
       {{"F1", "\033[11~", {function_key(1)}},
        {"F4", "\033[14~", {function_key(4)}},
        {"Ctrl-F3", "\033[25~", {}}}},
      {"the Linux console",
       TerminalKind::vt220,
       {{"F1", "\033[[A", {function_key(1)}},
        {"F3", "\033[[C", {f3}},
        {"F5", "\033[[E", {function_key(5)}},
        {"F6", "\033[17~", {function_key(6)}},
        {"F10", "\033[21~", {function_key(10)}},
        {"Shift-F1", "\033[23~", {}},
        {"Shift-F2", "\033[24~", {}},
        {"Shift-F3", "\033[25~", {alt_f3}},
        {"Shift-F4", "\033[26~", {}},
        {"Shift-F5", "\033[28~", {}},
        {"Shift-F6", "\033[29~", {}},
        {"Shift-F10", "\033[34~", {}},
        {"Home", "\033[1~", {home_key}},
        {"End", "\033[4~", {end_key}},
        {"keypad 5", "\033[G", {}},
        {"Shift-Tab", "\033\t", {shift_tab_key}},
        {"Alt-1", "\0331", {function_key(1)}},
        {"Alt-D", "\033d", {alt_d_key}},
        {"Alt-B", "\033b", {}},
        {"Alt-Backspace", "\033\x7F", {}},
        {"Alt-Enter", "\033\r", {}}}},
      {"rxvt",
       TerminalKind::vt220,
       {{"F1", "\033[11~", {function_key(1)}},
        {"F3", "\033[13~", {f3}},
        {"Shift-F1", "\033[23~", {}},
        {"Shift-F3", "\033[25~", {alt_f3}},
        {"Shift-F5", "\033[28~", {}},
        {"Shift-F11", "\033[23$", {}},
        {"Ctrl-F3", "\033[13^", {}},
        {"Ctrl-Shift-F3", "\033[25^", {}},
        {"Alt-F3", "\033\033[13~", {alt_f3}},
        {"Alt-Up", "\033\033[A", {}},
        {"Alt-PgDn", "\033\033[6~", {}},
        {"Alt-Shift-F3", "\033\033[25~", {}},
        {"Alt-B", "\033b", {}},
        {"Home", "\033[7~", {home_key}},
        {"End", "\033[8~", {end_key}},
        {"Shift-Up", "\033[a", {}},
        {"Ctrl-Up", "\033Oa", {}},
        {"Shift-Del", "\033[3$", {}},
        {"keypad Enter, keypad set to application", "\033OM", {enter_key}},
        {"Alt-1", "\0331", {function_key(1)}},
        {"Alt-C", "\033c", {alt_c_key}}}},
      {"iTerm2, its Option key sending Esc first",
       TerminalKind::xterm,
       {{"Alt-Up", "\033\033[A", {}}, {"Alt-Left", "\033\033[D", {}}, {"Alt-B", "\033b", {}}}},
      {"PuTTY",
       TerminalKind::vt220,
       {{"F1", "\033[11~", {function_key(1)}},
        {"Shift-F3", "\033[25~", {alt_f3}},
        {"Shift-F5", "\033[28~", {}}}},
      {"PuTTY, TERM saying xterm",
       TerminalKind::xterm,
       {{"Shift-F3", "\033[25~", {}}, {"Shift-F5", "\033[28~", {}}}},
      {"SCO function keys in PuTTY or xterm",
       TerminalKind::xterm,
       {{"F4", "\033[P", {}}, {"F5", "\033[Q", {}}, {"F7", "\033[S", {}}}},
      {"tmux in xterm",
       TerminalKind::multiplexer,
       {{"F1", "\033OP", {function_key(1)}},
        {"F5", "\033[15~", {function_key(5)}},
        {"Shift-F3", "\033[1;2R", {}},
        {"Alt-F3", "\033[1;3R", {alt_f3}},
        {"Home", "\033[1~", {home_key}},
        {"End", "\033[4~", {end_key}}}},
      {"tmux in rxvt or on the Linux console",
       TerminalKind::multiplexer,
       {{"Shift-F1", "\033[23~", {}},
        {"Shift-F3", "\033[1;2P", {}},
        {"Shift-F5", "\033[1;2R", {}},
        {"Shift-F10", "\033[19;2~", {}},
        {"Alt-F3", "\033\033OR", {alt_f3}}}},
      {"screen on the Linux console",
       TerminalKind::multiplexer,
       {{"Shift-F3", "\033[25~", {}}, {"Shift-F5", "\033[28~", {}}}},
  };
  for (const auto& [terminal, kind, presses] : terminals) {
    for (const auto& [key, bytes, taken_as] : presses) {
      SCOPED_TRACE(std::string(key) + " in " + std::string(terminal));
      // Comparing the whole list also catches bytes left behind: if "\033[3$" were given up before
      // its last byte, a '$' would turn up as a key of its own.
      EXPECT_EQ(keys_in(bytes, kind), taken_as);
    }
  }
}

TEST(KeyDecoder, KnowsTheKindOfTerminalFromItsName) {
  // The name is not searched for "xterm" alone: "screen.xterm-256color" is a multiplexer. The flag
  // outweighs the name, so "xterm-256color" inside tmux is a multiplexer too. An empty name counts
  // as xterm.
  const std::vector<std::tuple<std::string_view, bool, TerminalKind>> cases{
      {"xterm-256color", false, TerminalKind::xterm},
      {"vte-256color", false, TerminalKind::xterm},
      {"", false, TerminalKind::xterm},
      {"linux", false, TerminalKind::vt220},
      {"rxvt-unicode-256color", false, TerminalKind::vt220},
      {"putty", false, TerminalKind::vt220},
      {"screen.xterm-256color", false, TerminalKind::multiplexer},
      {"tmux-256color", false, TerminalKind::multiplexer},
      {"xterm-256color", true, TerminalKind::multiplexer},
  };
  for (const auto& [term, in_tmux, kind] : cases) {
    SCOPED_TRACE(term);
    EXPECT_EQ(terminal_kind(term, in_tmux), kind);
  }
}

}  // namespace
}  // namespace havrel
