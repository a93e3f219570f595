/*
 * Shows a scrolling list of codes beside a form field and returns the code that the operator
 * takes, or nothing. `PickPage` holds just the entries in view and asks the source for neighbours
 * of the first or last of them, so a long file is never read as a whole. `choose_from_source`
 * opens the page at the field's value, then draws, waits for a key and lets the page act on it
 * until Enter or Esc. Without a source, a window with a message stands in for the list.
 */
#include "runtime/pick_list.h"

#include <deque>

#include "runtime/field_checks.h"
#include "runtime/popup_window.h"
#include "runtime/text.h"

namespace havrel {
namespace {

constexpr std::string_view title = "Pick list";
constexpr Size list_size{10, 50};

/// The entries in view, one of them chosen. It is empty only if the source is.
class PickPage {
 public:
  // The page stays empty until `go_to` is called.
  PickPage(PickSource& source, int lines) : source_(source), lines_(lines) {}

  const std::deque<PickEntry>& entries() const { return entries_; }
  int chosen() const { return chosen_; }

  /// Chooses the first entry from `code` on, or else the last of all.
  void go_to(std::string_view code) {
    const std::optional<PickEntry> entry = source_.first_from(code);
    // Beyond the last code there is nothing to find, so "ZZ" in a list that ends at "MX" chooses
    // "MX".
    fill_around(entry ? entry : source_.last());
  }

  /// Returns whether `key` is one of the keys that move.
  bool move(Key key) {
    if (key == down_key || key == up_key) {
      step(key == down_key);
    } else if (key == page_down_key || key == page_up_key) {
      turn_page(key == page_down_key);
    } else if (key == home_key) {
      go_to("");
    } else if (key == end_key) {
      fill_around(source_.last());
    } else {
      return false;
    }
    return true;
  }

 private:
  int count() const { return static_cast<int>(entries_.size()); }
  // On an empty page this gives -1 going forward, so `step`, `turn_page` and `read_on` need at
  // least one entry.
  int edge(bool forward) const { return forward ? count() - 1 : 0; }

  // Reads forward first, so the entry stands at the top if enough others follow it. Near the end,
  // earlier entries fill the page and push it down: with 10 lines and 3 entries after it, 6 go in
  // front and `chosen_` becomes 6.
  void fill_around(const std::optional<PickEntry>& entry) {
    entries_.clear();
    chosen_ = 0;
    if (!entry) return;
    entries_.push_back(*entry);
    for (const bool forward : {true, false}) {
      while (count() < lines_ && read_on(forward)) {
        if (!forward) ++chosen_;
      }
    }
  }

  /// Brings one more entry into view; on a full page the one at the other end goes.
  bool read_on(bool forward) {
    // This refers into `entries_`, so the source must be asked before the page is changed below.
    const std::string& code = entries_[edge(forward)].code;
    const std::optional<PickEntry> entry = forward ? source_.after(code) : source_.before(code);
    if (!entry) return false;
    if (count() == lines_) entries_.erase(entries_.begin() + edge(!forward));
    entries_.insert(forward ? entries_.end() : entries_.begin(), *entry);
    return true;
  }

  void step(bool forward) {
    if (chosen_ != edge(forward)) {
      chosen_ += forward ? 1 : -1;
    } else if (read_on(forward)) {
      // On a full page the choice keeps its line while the entries scroll; on a part-filled one
      // the page has grown, and the edge with it.
      chosen_ = edge(forward);
    }
  }

  // The choice keeps its line over a whole page, but goes to the edge when the source runs out.
  // With 10 lines and 25 entries, the first page down shows 11 to 20; the second finds only 5
  // more, shows 16 to 25 and chooses 25.
  void turn_page(bool forward) {
    int moved = 0;
    while (moved < lines_ && read_on(forward)) ++moved;
    if (moved < lines_) chosen_ = edge(forward);
  }

  PickSource& source_;
  int lines_;
  std::deque<PickEntry> entries_;
  int chosen_ = 0;
};

/// Where in the list the field's value belongs: "12" at "0012" if the field fills with zeros.
std::string code_for(const FormField& field, std::string_view typed) {
  std::string text = upper_case(trim_blanks(typed));
  // Only digits are aligned by the field's own check; if that refuses them, they are sought as
  // typed.
  if (!is_all_digits(text)) return text;
  return rtm_check_field_value(field, field.entry_type, text).value_or(text);
}

void draw_page(PopupWindow& window, const PickRequest& request, const PickPage& page,
               const std::string& typed) {
  window.clear(std::string(title) + (typed.empty() ? "" : ": " + typed),
               "Type to jump   <Enter>=Take   <Esc>=Leave");
  int line = 0;
  for (const PickEntry& entry : page.entries()) {
    const std::string text = fitted(entry.code, request.field.length()) + "  " + entry.name;
    window.print(line, 0, fitted(text, list_size.columns),
                 line == page.chosen() ? request.highlight : request.window);
    ++line;
  }
}

std::optional<std::string> choose_from_source(Console& console, const PickRequest& request) {
  PopupWindow window(console, request.window, window_beside(request.field, list_size));
  // The window may have got fewer lines than `list_size` asks for, so the page takes its length
  // from the window.
  PickPage page(*request.source, window.lines());
  page.go_to(code_for(request.field, request.edit_text));

  std::string typed;
  // The page can also become empty later, when a jump finds that the source has no entries left;
  // the message below then shows.
  while (!page.entries().empty()) {
    draw_page(window, request, page, typed);
    const Key key = console.wait_any_key();
    if (key == escape_key) return std::nullopt;
    if (key == enter_key) return page.entries()[page.chosen()].code;

    if (page.move(key)) {
      // The typed text no longer matches the choice, so the next character starts a new code.
      typed.clear();
    } else if (is_printable(key)) {
      // A full code cannot grow: in a field of width 4, typing 2 after "1081" jumps to "2".
      if (typed.size() == request.field.record_field.width) typed.clear();
      typed += upper_case(key.character);
      // The operator types the code as the list shows it, zeros and all: 1, 0, 8 is 1081.
      page.go_to(typed);
    } else if (key == backspace_key && !typed.empty()) {
      typed.pop_back();
      // With the last character gone this is "", which goes back to the first entry.
      page.go_to(typed);
    } else {
      console.beep();
    }
  }
  window.clear(title, "<Esc>=Leave");
  window.print(0, "There is nothing on file to pick from.");
  console.wait_any_key();
  return std::nullopt;
}

}  // namespace

std::optional<std::string> rtm_show_pick_list(Console& console, const PickRequest& request) {
  if (request.source != nullptr) return choose_from_source(console, request);

  PopupWindow window(console, request.window, window_beside(request.field, {1, list_size.columns}));
  window.clear(title, "<Esc>=Leave");
  window.print(0, "There is no pick list for this field.");
  console.wait_any_key();
  return std::nullopt;
}

}  // namespace havrel
