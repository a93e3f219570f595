#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "platform/key.h"

namespace havrel {

/// Terminals agree on the spellings of every key the programs take but Shift-F3, which stands for
/// Alt-F3: each of its two common spellings is another key on some terminal.
enum class TerminalKind {
  /// xterm and the terminals that follow it: Shift-F3 is ESC [ 1 ; 2 R. xterm's VT220 keyboard
  /// sends ESC [ 2 5 ~ for Ctrl-F3.
  xterm,
  /// The Linux console, rxvt and PuTTY: a shifted F1 to F10 is F11 to F20, so ESC [ 2 5 ~ is
  /// Shift-F3 and ESC [ 2 8 ~ Shift-F5.
  vt220,
  /// tmux and screen hand on the keys of the terminal they run in, and tmux renames them: there
  /// ESC [ 1 ; 2 R is Shift-F5 of a Linux console or of rxvt.
  multiplexer,
};

/// The kind of terminal that TERM names, or a multiplexer when TMUX is set.
TerminalKind terminal_kind(std::string_view term, bool in_tmux);

struct DecodedKey {
  /// Nothing for a key that the programs do not know, or a character outside the code page.
  std::optional<Key> key;
  /// How many bytes it took.
  std::size_t length = 0;

  friend bool operator==(const DecodedKey&, const DecodedKey&) = default;
};

/// The first key in what a terminal of this kind sent; nothing while further bytes could change
/// the answer.
std::optional<DecodedKey> decode_key(std::string_view bytes, TerminalKind kind);

/// What bytes that `decode_key` left undecided mean when no more follow.
DecodedKey decode_unfinished_key(std::string_view bytes);

}  // namespace havrel
