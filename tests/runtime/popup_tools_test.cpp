/*
 * Tests the calculator and the calendar that open over the screen. `run` queues the keys first,
 * since the tool returns only once it is closed, and gives back the text meant for the field, or
 * "nothing". The field's length decides what <Enter> does in the calculator: hand the result over,
 * refuse it or, with length 0, only show it.
 */
#include "runtime/popup_tools.h"

#include "support/console_fixture.h"

namespace havrel::testing {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

class PopupTools : public ConsoleFixture {
 protected:
  std::string run(PopupTool tool, std::string_view script, int field_length = 8) {
    terminal.type(script);
    return rtm_run_popup_tool(console, {tool, window, highlight, clock.time, field_length})
        .value_or("nothing");
  }
};

TEST_F(PopupTools, TheCalculatorHandsItsResultToTheField) {
  // Operators work from left to right, so 2+3*4 is 20. A second operator replaces the first, a
  // digit after = starts a new number, c clears, and a second point is ignored. 0-1*0 must give
  // "0", not "-0".
  const std::vector<std::pair<std::string, std::string>> cases{
      {"1200+300", "1500"}, {"2+3*4", "20"},   {"1/3", "0.333333"}, {".1+.2", "0.3"},
      {"3-5", "-2"},        {"6+*2", "12"},    {"2*3=+1", "7"},     {"2*3=5", "5"},
      {"9+9c4", "4"},       {"129<BS>", "12"}, {"1.2.5", "1.25"},   {"0-1*0", "0"},
  };
  for (const auto& [keys, result] : cases) {
    EXPECT_EQ(run(PopupTool::calculator, keys + "<Enter>"), result) << keys;
  }
}

TEST_F(PopupTools, TheCalculatorSaysWhyItHandsNothingOver) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"1/0", "Cannot divide by zero."},
      {"999999999999*9", "The result is too large."},
      {"123456789", "Too long for the field."},
  };
  for (const auto& [keys, notice] : cases) {
    // A refused <Enter> leaves the window open, so <Esc> is needed to close it.
    EXPECT_EQ(run(PopupTool::calculator, keys + "<Enter><Esc>"), "nothing");
    EXPECT_THAT(terminal.text(), HasSubstr(notice));
    EXPECT_EQ(terminal.take_beeps(), 1);
  }
}

TEST_F(PopupTools, WithoutAFieldEnterOnlyShowsTheResult) {
  EXPECT_EQ(run(PopupTool::calculator, "6*7<Enter><Esc>", 0), "nothing");
  EXPECT_EQ(highlighted(), std::string(32, ' ') + "42");
}

TEST_F(PopupTools, TheCalendarOpensAtTodayAndTurnsByMonths) {
  const CellGrid before = console.grid();
  run(PopupTool::calendar, "<Esc>");
  EXPECT_THAT(terminal.text(),
              AllOf(HasSubstr("March 2026"), HasSubstr("│  Sun Mon Tue Wed Thu Fri Sat  │"),
                    HasSubstr("│    1   2   3   4   5   6   7  │")));
  EXPECT_EQ(highlighted(), "17");

  clock.time = {2023, 12, 5};
  // Three months on and one back lead from December 2023 to February 2024, across the new year and
  // into a leap year. Today is not in that month, so nothing is highlighted.
  run(PopupTool::calendar, "<PgDn><PgDn><PgDn><PgUp><Esc>");
  EXPECT_THAT(terminal.text(),
              AllOf(HasSubstr("February 2024"), HasSubstr("│   25  26  27  28  29          │")));
  EXPECT_EQ(highlighted(), "");
  EXPECT_TRUE(console.grid() == before);
}

}  // namespace
}  // namespace havrel::testing
