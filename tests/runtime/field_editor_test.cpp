/*
 * Plays scripts of keys into the field editor and checks the text it returns, the key that ended
 * the edit, the beeps and what the screen showed. A script is queued on the fake terminal first,
 * and the edit then reads it until an ending key. Most tests change the fixture's field before
 * they call edit, and one passes the returned place to a second edit to resume the first.
 */
#include "runtime/field_editor.h"

#include <array>

#include "support/console_fixture.h"

namespace havrel::testing {
namespace {

class FieldEditor : public ConsoleFixture {
 protected:
  EditResult edit(const std::string& value, std::string_view script) {
    terminal.type(script);
    return rtm_edit_field(console, {field, value, highlight, end_keys, question});
  }

  struct Case {
    std::string value;
    std::string keys;
    std::string result;
    int beeps = 0;
  };
  void expect(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Enter is added here, so the scripts in a table hold only the keys under test.
      EXPECT_EQ(edit(c.value, c.keys + "<Enter>").edit_text, c.result) << c.keys;
      // Taking the beeps also sets their count back, so each case is judged by its own.
      EXPECT_EQ(terminal.take_beeps(), c.beeps) << c.keys;
    }
  }

  FormField field{.record_field = {"name", 0, 5}, .row = 4, .column = 10};
  std::array<Key, 1> end_keys{function_key(2)};
  bool question = false;
};

TEST_F(FieldEditor, EditsAText) {
  // A character typed first replaces the whole value, but after a cursor key or Insert the old
  // text is edited: "x" leaves "x", while "<Right>x" leaves "axc". In a full field the cursor
  // rests on the last character, so both Backspace and Delete remove the 'e' of "abcde".
  expect({
      {"abc  ", "", "abc"},
      {"abc  ", "x", "x"},
      {"abc  ", " ", ""},
      {"abc  ", "<Right>x", "axc"},
      {"abc  ", "<End>d<Home>x", "xbcd"},
      {"abc  ", "<End><Right><Right>d", "abcd"},
      {"abc  ", "<Left><BS><Del>", "bc"},
      {"abc  ", "<End><Left><BS>", "ac"},
      {"abc  ", "<Ins>xyz", "xyabc", 1},
      {"abc  ", "<Ins>x<Ins>y", "xybc"},
      {"", "abcdef", "abcde", 1},
      {"", "abcde<BS>x", "abcdx"},
      {"", "abcde<Del>x", "abcdx"},
      {"", "abcde<Left>x", "abcxe"},
      {"", "a?é", "a?\x82"},
      {"abc  ", "<F7>", "abc", 1},
  });
}

TEST_F(FieldEditor, ANumberOrDateBeepsAtWhatItCannotHold) {
  for (const EntryType type : {EntryType::day, EntryType::number}) {
    field.entry_type = type;
    // A refused first key leaves the old value alone. A blank typed first clears it without a
    // beep, but after a digit it beeps, as the point and the minus do. Home goes to the first
    // digit and not to the blanks before it, so 9 over "12" gives "92".
    expect({
        {"   12", "x", "   12", 1},
        {"   12", "3 .-4", "34", 3},
        {"   12", " 7", "7"},
        {"   12", "<Home>9", "92"},
        {"   12", "<End>3", "123"},
    });
  }
  field.decimals = 2;
  // The first point is now allowed, and the second one gives the beep.
  expect({{" 1.50", ".2.5", ".25", 1}});
}

TEST_F(FieldEditor, TellsWhichKeyEndedTheEdit) {
  // F2 counts as a special key because it is in the fixture's end_keys.
  const std::vector<std::tuple<std::string, ExitCode, KeyClass>> cases{
      {"<Tab>", ExitCode::done, KeyClass::normal},
      {"<Down>", ExitCode::done, KeyClass::normal},
      {"<Up>", ExitCode::done, KeyClass::up},
      {"<S-Tab>", ExitCode::done, KeyClass::back_tab},
      {"<F9>", ExitCode::done, KeyClass::completed},
      {"<PgDn>", ExitCode::done, KeyClass::page_forward},
      {"<PgUp>", ExitCode::done, KeyClass::page_back},
      {"<C-E>", ExitCode::done, KeyClass::rest_of_row},
      {"<Esc>", ExitCode::escape, KeyClass::normal},
      {"<F10>", ExitCode::duplicate, KeyClass::normal},
      {"<F2>", ExitCode::special_key, KeyClass::normal},
  };
  for (const auto& [key, exit_code, key_class] : cases) {
    const EditResult result = edit("old", "ab" + key);
    EXPECT_EQ(std::tie(result.edit_text, result.exit_code, result.key_class),
              std::tuple("ab", exit_code, key_class))
        << key;
  }
  EXPECT_EQ(edit("", "<F2>").special_key, function_key(2));
  // A question mark typed first asks for help; after an 'a' it is text, as in "a?é" above.
  EXPECT_EQ(edit("", "?").special_key, help_key);
  EXPECT_EQ(edit("", "a<F1>").special_key, help_key);
}

TEST_F(FieldEditor, GoesOnWhereAnEditWasBrokenOffForAWindow) {
  struct Broken {
    EntryType type;
    std::string value;
    std::string before;
    std::string after;
    std::string result;
    int beeps = 0;
  };
  // The place has to carry more than the text shows: the cursor, the insert mode, a blank typed at
  // the end, and whether typing has begun. "old" broken off before a key is still replaced by "x",
  // whereas "12" left after End goes on to "123".
  const std::vector<Broken> cases{
      {EntryType::text, "", "ab", "c", "abc"},
      {EntryType::text, "", "abc<Left><Left>", "x", "axc"},
      {EntryType::text, "", "ac<Left><Ins>", "b", "abc"},
      {EntryType::text, "", "ab ", "c", "ab c"},
      {EntryType::text, "", "abcde", "f", "abcde", 1},
      {EntryType::text, "old", "", "x", "x"},
      {EntryType::number, "", "12", "3", "123"},
      {EntryType::number, "   12", "", "3", "3"},
      {EntryType::number, "   12", "<End>", "3", "123"},
      {EntryType::month, "", "0", "4", "04"},
  };
  for (const Broken& c : cases) {
    field.entry_type = c.type;
    const EditResult broken = edit(c.value, c.before + "<F2>");
    ASSERT_EQ(broken.exit_code, ExitCode::special_key) << c.before;
    // The rest is queued only now, so that it is the second edit that reads it.
    terminal.type(c.after + "<Enter>");
    const EditResult resumed = rtm_edit_field(
        console, {field, broken.edit_text, highlight, end_keys, question, broken.place});
    EXPECT_EQ(resumed.edit_text, c.result) << c.before << c.after;
    EXPECT_EQ(terminal.take_beeps(), c.beeps) << c.before;
  }
}

TEST_F(FieldEditor, ShowsTheExtentAndTheCursorOnlyWhileItRuns) {
  field.upper_case = true;
  const Colours before = console.colours();
  edit("", "abc<Enter>");
  EXPECT_EQ(highlighted(), "ABC__");
  // The field starts at column 10, so the cursor stands at 13 after three characters. In a full
  // field it stays on the last cell, 14.
  EXPECT_EQ(terminal.cursor(), (Position{4, 13}));

  // The terminal keeps the highlighted extent until this refresh; the edit itself has already put
  // the console's state back.
  console.refresh();
  EXPECT_EQ(terminal.row(4), "         ABC");
  EXPECT_EQ(highlighted(), "");
  EXPECT_FALSE(console.cursor_visible());
  EXPECT_EQ(console.colours(), before);

  edit("", "abcde<Enter>");
  EXPECT_EQ(terminal.cursor(), (Position{4, 14}));
}

TEST_F(FieldEditor, NeverShowsAHiddenText) {
  // On a text field, decimals of 1 keep the typed characters off the screen.
  field.decimals = 1;
  EXPECT_EQ(edit("", "xyz<Enter>").edit_text, "xyz");
  console.refresh();
  EXPECT_FALSE(terminal.has_shown("x"));
}

TEST_F(FieldEditor, AQuestionEndsWithTheFirstCharacterAndHasNoHelp) {
  question = true;
  field.upper_case = true;
  // F1 only beeps here, and 'y' ends the edit without Enter.
  EXPECT_EQ(edit("N", "<F1>y").edit_text, "Y");
  EXPECT_EQ(terminal.take_beeps(), 1);
  EXPECT_EQ(edit("N", "?").exit_code, ExitCode::done);
}

}  // namespace
}  // namespace havrel::testing
