/*
 * Lets the operator edit one field in place. `rtm_edit_field` draws the line and has `take_key`
 * deal with one key at a time until a key ends the editing. `EditLine` holds the text, the
 * cursor's place and the typing state in between. A special key also hands back that place and
 * state, so that a caller can answer the key and resume through the request's `from`.
 */
#include "runtime/field_editor.h"

#include <algorithm>
#include <array>
#include <optional>

#include "runtime/text.h"

namespace havrel {
namespace {

// A key that ends the editing of any field, with what the caller is told about it.
struct EndKey {
  Key key;
  ExitCode exit_code;
  KeyClass key_class = KeyClass::normal;
};

// Searched before the request's own end keys, so a caller cannot give these another meaning.
constexpr std::array end_keys{
    EndKey{enter_key, ExitCode::done},
    EndKey{tab_key, ExitCode::done},
    EndKey{down_key, ExitCode::done},
    EndKey{up_key, ExitCode::done, KeyClass::up},
    EndKey{shift_tab_key, ExitCode::done, KeyClass::back_tab},
    EndKey{function_key(9), ExitCode::done, KeyClass::completed},
    EndKey{page_down_key, ExitCode::done, KeyClass::page_forward},
    EndKey{page_up_key, ExitCode::done, KeyClass::page_back},
    EndKey{ctrl_e_key, ExitCode::done, KeyClass::rest_of_row},
    EndKey{escape_key, ExitCode::escape},
    EndKey{function_key(10), ExitCode::duplicate},
};

/// The text of a field and the place in it. The place is one beyond the field once it is full.
class EditLine {
 public:
  // The place is held to the field's width. An untouched line has to start at place 0, because the
  // first character typed empties the text and is then put in at the place.
  EditLine(const FormField& field, std::string_view text, EditPlace from)
      : field_(field),
        text_(trim_trailing_blanks(text.substr(0, length()))),
        place_(std::min(from.place, length())),
        untouched_(from.untouched),
        inserting_(from.inserting) {
    // Blanks keyed last are not in the text handed back, yet the cursor stands after them.
    if (text_.size() < place_) text_.resize(place_, ' ');
  }

  std::string text() const { return std::string(trim_trailing_blanks(text_)); }
  bool untouched() const { return untouched_; }
  EditPlace where() const { return {place_, untouched_, inserting_}; }

  /// Each returns false, and changes nothing, if it has no use for the key.
  bool type(char character);
  bool edit(Key key);

  void draw(Screen& screen, char filler) const;

 private:
  std::size_t length() const { return field_.record_field.width; }
  // In a full field the cursor stands on the last character: at width 4, place 4 is shown as 3.
  // The width must be at least 1.
  std::size_t shown_place() const { return std::min(place_, length() - 1); }
  bool numeric() const {
    return field_.entry_type == EntryType::number || is_date_part(field_.entry_type);
  }
  bool can_hold(char character) const;

  // Has to stay the first member, since `length()` reads it while the text and the place are being
  // initialised.
  const FormField& field_;
  std::string text_;
  std::size_t place_;
  bool untouched_;
  bool inserting_;
};

bool EditLine::can_hold(char character) const {
  if (!numeric() || is_digit(character)) return true;
  // A blank as the first key empties any field.
  if (character == ' ') return untouched_;
  // In an untouched field a point in the old value does not count, because typing replaces that
  // value.
  return character == '.' && field_.decimals != 0 &&
         (untouched_ || text_.find('.') == std::string::npos);
}

bool EditLine::type(char character) {
  if (!can_hold(character) || place_ == length()) return false;
  // Inserting into a full field would push its last character out. Trailing blanks do not count as
  // full, as they may be lost.
  if (inserting_ && text().size() == length()) return false;
  if (untouched_) text_.clear();
  untouched_ = false;
  // Only an untouched number lets a blank through, and by now its text has been emptied; the blank
  // itself is not kept.
  if (numeric() && character == ' ') return true;

  // At the end of the text there is nothing to replace and the character is appended. Within
  // "abcd" at place 1, an x gives "axcd", or "axbcd" when inserting.
  text_.replace(place_++, inserting_ ? 0 : 1, 1,
                field_.upper_case ? upper_case(character) : character);
  // An insertion can move a trailing blank beyond the width; it is cut off here.
  text_.resize(std::min(text_.size(), length()));
  return true;
}

bool EditLine::edit(Key key) {
  constexpr std::array editing_keys{left_key,      right_key,  home_key,  end_key,
                                    backspace_key, delete_key, insert_key};
  if (std::ranges::count(editing_keys, key) == 0) return false;
  // A right-aligned number comes to the cursor, so that no gap can be typed into it.
  if (untouched_ && numeric()) text_ = std::string(trim_blanks(text_));
  untouched_ = false;

  // Starts from where the cursor is seen: at width 4 a full field goes from place 4 to 2. The
  // lower limit of 1 keeps the unsigned place from wrapping below zero.
  if (key == left_key && place_ > 0) place_ = std::max<std::size_t>(shown_place(), 1) - 1;
  if (key == right_key && place_ < text_.size()) ++place_;
  if (key == home_key) place_ = 0;
  if (key == end_key) place_ = text().size();
  if (key == backspace_key && place_ > 0) text_.erase(--place_, 1);
  if (key == delete_key) {
    // In a full field this removes the last character, on which the cursor is seen.
    place_ = shown_place();
    text_.erase(place_, 1);
  }
  if (key == insert_key) inserting_ = !inserting_;
  return true;
}

void EditLine::draw(Screen& screen, char filler) const {
  // A hidden field shows blanks for what was typed, so the filler still tells how much there is.
  std::string shown = field_.hidden() ? blanks(text_.size()) : text_;
  shown.resize(length(), filler);
  screen.print_at({field_.row, field_.column}, shown);
  screen.move_cursor({field_.row, field_.column + static_cast<int>(shown_place())});
}

// Returns a result if the key ends the editing, and nothing if it goes on. The order of the tests
// matters: a printable key on the request's list ends the editing instead of being typed.
std::optional<EditResult> take_key(Console& console, const EditRequest& request, EditLine& line) {
  const Key key = console.wait_any_key();
  const auto special = [&](Key which) {
    return EditResult{line.text(), ExitCode::special_key, KeyClass::normal, which, line.where()};
  };

  for (const EndKey& end : end_keys) {
    if (end.key == key) return EditResult{line.text(), end.exit_code, end.key_class};
  }
  if (std::ranges::count(request.end_key_list, key) > 0) return special(key);
  // A question mark asks for help only before anything is typed or edited; after that it is an
  // ordinary character.
  const bool asks_for_help = key == help_key || (key == Key{'?'} && line.untouched());
  if (asks_for_help && !request.editor_question_flag) return special(help_key);

  if (is_printable(key) && line.type(key.character)) {
    // With this flag the first character that the field accepts ends the editing, without waiting
    // for Enter.
    if (request.editor_question_flag) return EditResult{line.text()};
  } else if (!line.edit(key)) {
    console.beep();
  }
  return std::nullopt;
}

}  // namespace

EditResult rtm_edit_field(Console& console, const EditRequest& request) {
  const Colours before = console.colours();
  EditLine line(request.field, request.edit_text, request.from);

  console.set_colours(request.colours);
  console.show_cursor(true);
  std::optional<EditResult> result;
  while (!result) {
    line.draw(console, '_');
    result = take_key(console, request, line);
  }
  console.show_cursor(false);
  // Restored before the last drawing, so that the finished field loses both its underscores and
  // its editing colours.
  console.set_colours(before);
  // While a window is open for the field, the field stays marked as the one in hand.
  if (result->exit_code != ExitCode::special_key) line.draw(console, ' ');
  return *result;
}

}  // namespace havrel
