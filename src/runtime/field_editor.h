#pragma once

#include <span>
#include <string>

#include "runtime/console.h"
#include "runtime/form.h"

namespace havrel {

/// How an edit ended.
enum class ExitCode {
  /// With a key that accepts the text; the key class tells which.
  done = 0,
  escape = 1,
  /// F10: the field is to take its value in the record entered before.
  duplicate = 2,
  /// With the help key or one of the caller's end keys.
  special_key = 100,
};

enum class KeyClass {
  normal = 0,        ///< Enter, Tab, Down
  up = 1,            ///< Up
  back_tab = 2,      ///< Shift-Tab
  completed = 3,     ///< F9
  page_forward = 4,  ///< PgDn
  page_back = 5,     ///< PgUp
  rest_of_row = 6,   ///< Ctrl-E
};

constexpr bool moves_back(KeyClass key_class) {
  return key_class == KeyClass::up || key_class == KeyClass::back_tab ||
         key_class == KeyClass::page_back;
}

/// What the editor reports for F1, and for "?" as the first key.
inline constexpr Key help_key = function_key(1);

/// Where the operator stands in a field's text. An edit broken off for a window goes on from here,
/// so that what was half keyed is neither lost nor replaced by the next key.
struct EditPlace {
  std::size_t place = 0;
  /// Nothing has been keyed yet: the first character replaces the value.
  bool untouched = true;
  bool inserting = false;
};

struct EditRequest {
  /// Gives the place, the length, the entry type, the decimals and the upper-case flag.
  const FormField& field;
  /// The value to start from.
  std::string edit_text;
  Colours colours;
  /// Keys, besides the editor's own, that end the edit as special keys.
  std::span<const Key> end_key_list{};
  /// The field is the answer to a question: the first character typed ends the edit, and there is
  /// no help.
  bool editor_question_flag = false;
  /// Where the edit begins; by default at the start, before the first key.
  EditPlace from{};
};

struct EditResult {
  /// The text as it stood when the edit ended, without trailing blanks.
  std::string edit_text;
  ExitCode exit_code = ExitCode::done;
  KeyClass key_class = KeyClass::normal;
  /// With ExitCode::special_key: which, and where to go on once it has been dealt with.
  Key special_key{};
  EditPlace place{};
};

/// Lets the operator key one field. The first character replaces the value and later ones overtype;
/// a full field does not move on by itself; a number or date field beeps at what it cannot hold.
/// Afterwards the cursor is hidden and the colours in force are as before.
EditResult rtm_edit_field(Console& console, const EditRequest& request);

}  // namespace havrel
