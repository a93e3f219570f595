/*
 * Tests the reading of help files and the windows and hints that show their texts. The keys are
 * queued in the terminal before a window is opened, because the call returns only when the window
 * is closed. After that the terminal still shows the window as last drawn, while the console's
 * grid already holds the screen from before it, so the tests can check both.
 */
#include "runtime/help_window.h"
#include "support/console_fixture.h"
#include "support/temporary_directory.h"

namespace havrel::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

class Help : public ConsoleFixture {
 protected:
  static HelpTopic long_topic() {
    HelpTopic topic;
    for (int line = 10; line < 50; ++line) topic.text.push_back("line " + std::to_string(line));
    return topic;
  }

  TemporaryDirectory directory;
};

TEST_F(Help, ReadsTopicsHoweverAnEditorSavedThem) {
  const auto path = directory.path() / "TEST.HLP";
  write_file(path,
             "\xEF\xBB\xBF[program]\r\n\r\nOne\r\n# unseen\r\n\r\n  Café\r\n\r\n"
             "[month day]\nhint:\tWhen?\nA date.");
  const HelpFile help(path);
  // The byte order mark, the `#` line and the blank lines at either end are dropped, but a blank
  // line inside the text and the blanks that indent a line stay. The é, two bytes in the file,
  // becomes the single byte 0x82.
  EXPECT_THAT(help.about_program().text, ElementsAre("One", "", "  Caf\x82"));
  for (const char* name : {"month", "day"}) {
    EXPECT_EQ(help.about_field({name}).hint, "When?");
    EXPECT_THAT(help.about_field({name}).text, ElementsAre("A date."));
  }
  EXPECT_THAT(help.about_field({"year"}).text, IsEmpty());
}

TEST_F(Help, AFileThatCannotBeReadHasNoTexts) {
  EXPECT_THAT(HelpFile(directory.path() / "none").about_program().text, IsEmpty());
  // A directory exists but cannot be read as a file; like a missing file it gives empty texts and
  // no exception.
  EXPECT_THAT(HelpFile(directory.path()).about_program().text, IsEmpty());
}

TEST_F(Help, AHintReplacesTheOneBefore) {
  rtm_show_field_hint(console, {std::string(100, 'x'), {}});
  rtm_show_field_hint(console, {"Hint", {}});
  console.refresh();
  // Four characters after 38 blanks stand in the middle of 80 columns. The whole row is compared,
  // so an x left over from the longer hint would show.
  EXPECT_EQ(terminal.row(25), std::string(38, ' ') + "Hint");
}

TEST_F(Help, TheWindowNeverCoversItsFieldAndPutsTheScreenBack) {
  for (int row = 3; row <= 24; ++row) {
    console.clear();
    console.print_at({row, 20}, "VALUE");
    const CellGrid before = console.grid();
    terminal.type("<Esc>");
    rtm_show_field_help(console, window, long_topic(),
                        {.record_field = {"name", 0, 5}, .row = row, .column = 20});
    EXPECT_THAT(terminal.text(), AllOf(HasSubstr("VALUE"), HasSubstr("line 10"),
                                       HasSubstr("<PgDn>=More   <Esc>=Close")));
    EXPECT_TRUE(console.grid() == before) << row;
  }
}

TEST_F(Help, SaysWhatTheFieldAcceptsAlsoWithoutAText) {
  terminal.type("<Esc>");
  rtm_show_field_help(
      console, window, {},
      {.record_field = {"flag", 0, 1}, .row = 4, .required = true, .allowed_values = "YN"});
  EXPECT_THAT(terminal.text(),
              AllOf(HasSubstr("No help text"), HasSubstr("One of Y, N. Required.")));
}

TEST_F(Help, ALongTextIsPagedAndStopsAtItsEnds) {
  const auto show = [&] { show_general_help(console, window, long_topic()); };
  leave_waiting("<Up><PgDn><Down>", show);
  EXPECT_THAT(terminal.row(4), HasSubstr("line 30"));
  leave_waiting("<PgDn><PgDn><PgDn>", show);
  EXPECT_THAT(terminal.row(22), HasSubstr("line 49"));
  EXPECT_THAT(terminal.row(23), AllOf(HasSubstr("<PgUp>=Back"), Not(HasSubstr("More"))));
}

}  // namespace
}  // namespace havrel::testing
