#include "platform/terminal.h"

#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/ascii_glyphs.h"
#include "platform/key_decoder.h"
#include "platform/painter.h"
#include "platform/terminfo.h"
#include "platform/tty.h"

namespace havrel {
namespace {

using namespace std::chrono_literals;

/// How long an Esc waits to become a sequence, and how long a sequence once begun waits to end.
constexpr auto escape_patience = 20ms;
constexpr auto sequence_patience = 250ms;

/// Tells the next program in this process that the full screen is already up, since switching to
/// it again would blank it. It holds the process number, a colon, and any bytes read too early.
constexpr const char* hand_over_variable = "HAVREL_TERMINAL";

/// By default xterm's Alt sets the eighth bit of a key, which turns Alt-1 into "±". Its private
/// modes 1036 and 1039 have Alt and Meta send Esc first instead; they are saved first, and put
/// back as they were whenever this program lets the terminal go.
constexpr std::string_view alt_sends_escape = "\x1B[?1036;1039s\x1B[?1036;1039h";
constexpr std::string_view alt_as_before = "\x1B[?1036;1039r";

bool terminal_speaks_utf8() {
  return locale_is_utf8(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
}

std::string hand_over_prefix() { return std::to_string(getpid()) + ':'; }

/// The bytes that the program before this one left; nothing if none handed the terminal over.
std::optional<std::string> take_hand_over() {
  const char* value = std::getenv(hand_over_variable);
  const std::string text = value == nullptr ? "" : value;
  unsetenv(hand_over_variable);
  const std::string prefix = hand_over_prefix();
  if (!text.starts_with(prefix)) return std::nullopt;
  return text.substr(prefix.size());
}

TerminalKind kind_of_this_terminal() {
  const char* term = std::getenv("TERM");
  return terminal_kind(term == nullptr ? "" : term, std::getenv("TMUX") != nullptr);
}

class SystemTerminal final : public Terminal {
 public:
  SystemTerminal() { tty(); }
  SystemTerminal(const SystemTerminal&) = delete;
  ~SystemTerminal() override {
    tty().write(farewell_);
    if (!last_line_.empty()) tty().write(last_line_ + "\r\n");
  }

  Size size() override { return tty().size().value_or(terminfo_.usual_size()); }

  void show(const CellGrid& grid, std::optional<Position> cursor) override {
    picture_ = {grid, cursor};
    paint();
  }

  std::optional<Key> read_key(std::optional<std::chrono::milliseconds> patience) override {
    for (;;) {
      const Tty::Event event = unread_.empty() ? tty().wait(patience) : Tty::Event::input;
      if (event == Tty::Event::timeout) return std::nullopt;
      if (event == Tty::Event::disturbed) {
        painter_.forget();
        paint();
        return terminal_resized;
      }
      const DecodedKey decoded = read_sequence();
      unread_.erase(0, decoded.length);
      // A key must not act on a form that the operator cannot see.
      if (decoded.key && !showing_request_) return decoded.key;
      beep();
    }
  }

  void beep() override { tty().write(terminfo_.sequence("bel")); }

  void show_at_once(const CellGrid& grid, std::optional<Position> cursor,
                    TypedKeys typed) override {
    picture_ = {grid, cursor};
    paint(Sending::at_once);
    if (typed == TypedKeys::kept) {
      while (const std::optional<char> byte = tty().read_byte_at_once()) unread_ += *byte;
    } else {
      drop_typed_keys();
    }
  }

  /// Everything is put back but the picture, which stands until the next program paints over it.
  void hand_over() override {
    tty().write(plain_text_);
    setenv(hand_over_variable, (hand_over_prefix() + unread_).c_str(), 1);
    tty_.reset();
  }

  void leave_line(std::string line) override { last_line_ = std::move(line); }

 private:
  Tty& tty() {
    if (tty_) return *tty_;
    Tty& taken = tty_.emplace(farewell_);
    const std::optional<std::string> left = take_hand_over();
    // The rest goes with the first paint, unless this is for a notice that must not wait.
    if (!left) taken.write_at_once(terminfo_.sequence("smcup"));
    taken.write_at_once(alt_sends_escape);
    if (!utf8_) taken.write_at_once(terminfo_.sequence("enacs"));
    unread_ = left.value_or("");
    painter_.forget();
    return taken;
  }

  enum class Sending { may_wait, at_once };

  void paint(Sending sending = Sending::may_wait) {
    const Size room = size();
    // A terminal may lose what it showed as it changes its size, and a notice that is painted
    // without waiting sees the change before `read_key` does.
    if (room != painted_size_) painter_.forget();
    painted_size_ = room;
    showing_request_ = !is_large_enough(room);
    const std::string bytes = painter_.paint(fit_to_terminal(picture_, room));
    if (sending == Sending::at_once) {
      tty().write_at_once(bytes);
    } else {
      tty().write(bytes);
    }
  }

  /// A terminal sends each key whole, so what has come is whole keys.
  void drop_typed_keys() {
    bool dropped = false;
    while (tty().read_byte_at_once()) dropped = true;
    if (dropped) tty().write_at_once(terminfo_.sequence("bel"));
  }

  DecodedKey read_sequence() {
    if (unread_.empty()) unread_ += tty().read_byte();
    // In another character set than UTF-8, such a byte could be anything.
    if (!utf8_ && (unread_.front() & 0x80) != 0) return {std::nullopt, 1};
    for (;;) {
      if (const std::optional<DecodedKey> decoded = decode_key(unread_, kind_)) return *decoded;
      const DecodedKey as_it_stands = decode_unfinished_key(unread_);
      if (!tty().has_input(as_it_stands.key ? escape_patience : sequence_patience)) {
        return as_it_stands;
      }
      unread_ += tty().read_byte();
    }
  }

  Terminfo terminfo_;
  const TerminalKind kind_ = kind_of_this_terminal();
  bool utf8_ = terminal_speaks_utf8();
  std::string plain_text_ =
      terminfo_.sequence("sgr0") + terminfo_.sequence("cnorm") + std::string(alt_as_before);
  // A terminal with one screen only would leave the shell's prompt in the middle of the picture.
  std::string farewell_ =
      plain_text_ + terminfo_.sequence(terminfo_.sequence("rmcup").empty() ? "clear" : "rmcup");
  Painter painter_{terminfo_, utf8_};
  Picture picture_{CellGrid(), std::nullopt};
  std::string unread_;
  Size painted_size_;
  std::string last_line_;
  bool showing_request_ = false;
  std::optional<Tty> tty_;
};

}  // namespace

std::unique_ptr<Terminal> open_system_terminal() {
  if (isatty(STDIN_FILENO) == 0 || isatty(STDOUT_FILENO) == 0) {
    throw std::runtime_error("this program needs a terminal on standard input and output");
  }
  return std::make_unique<SystemTerminal>();
}

}  // namespace havrel
