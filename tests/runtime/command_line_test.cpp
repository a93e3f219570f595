/*
 * Checks how a command line takes the braced parts of its text as items, moves a highlight among
 * them and turns a key into an item's number. Within a test, later expectations start from the
 * highlight that the earlier lines left.
 */
#include "runtime/command_line.h"

#include "support/console_fixture.h"
#include "support/keys.h"

namespace havrel::testing {
namespace {

class Commands : public ConsoleFixture {
 protected:
  std::string highlighted_after(std::string_view script) {
    for (const Key key : keys_of(script)) EXPECT_TRUE(line.rtm_move_command_highlight(key));
    line.rtm_build_command_line(console, window, highlight);
    console.refresh();
    return highlighted();
  }

  CommandLine line{"<F2>={Chg} <F5>/<F6>={Srch nxt}/{prv} <F7>/<F8>={nxt}/{prv}"};
};

TEST_F(Commands, TheHighlightGoesRoundInBothDirections) {
  EXPECT_EQ(highlighted_after(""), "Chg");
  EXPECT_EQ(terminal.row(24), "<F2>=Chg <F5>/<F6>=Srch nxt/prv <F7>/<F8>=nxt/prv");
  EXPECT_EQ(highlighted_after("<Tab>"), "Srch nxt");
  // From item 2 these keys go back to 1, round to 5 and on to 4, the second "nxt".
  EXPECT_EQ(highlighted_after("<S-Tab><BS><Left>"), "nxt");
  EXPECT_EQ(highlighted_after(" <Right>"), "Chg");
  EXPECT_FALSE(line.rtm_move_command_highlight(enter_key));
}

TEST_F(Commands, AHotLetterRunsTheHighlightedItemThatHasItOrElseTheFirst) {
  EXPECT_EQ(line.choose_item(Key{'P'}), 3);
  EXPECT_EQ(line.choose_item(Key{'s'}), 2);
  // Enter gives 2 because choosing by 's' has moved the highlight there from item 1.
  EXPECT_EQ(line.choose_item(enter_key), 2);
  line.highlight_item(5);
  EXPECT_EQ(line.choose_item(Key{'p'}), 5);
  EXPECT_EQ(line.choose_item(Key{'x'}), std::nullopt);
  EXPECT_EQ(line.choose_item(function_key(9)), std::nullopt);
}

}  // namespace
}  // namespace havrel::testing
