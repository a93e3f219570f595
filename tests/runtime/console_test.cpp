/*
 * Checks that printed text stays in the console until a refresh or a wait for a key, and that
 * locks are let go before the terminal is used. The fixture stands in for the owner of the locks:
 * its callback counts the requests to release them, and answers false while locks_kept is set.
 */
#include "runtime/console.h"

#include "runtime/decoration.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

using namespace std::chrono_literals;

class Consoles : public ::testing::Test {
 protected:
  FakeTerminal terminal;
  FakeClock clock;
  int releases = 0;
  bool locks_kept = false;
  Console console{terminal, clock, [this] {
                    ++releases;
                    return !locks_kept;
                  }};
};

TEST_F(Consoles, ShowNothingUntilAKeyIsWantedAndLetGoOfLocksFirst) {
  // The text is cut at column 80: 'a', the escape byte shown as an arrow, and '[' fill columns 78
  // to 80.
  console.print_at({25, 78}, "a\x1B[2J");
  console.print_at({26, 1}, "below");
  // 'x' and 'y' fall on columns -1 and 0 and are lost; 'z' lands on column 1, and the next print
  // goes on at column 2.
  console.print_at({3, -1}, "xyz");
  console.print("!");
  EXPECT_EQ(terminal.row(25), "");

  terminal.when_shown("a", [&] { EXPECT_GT(releases, 0); });
  terminal.resize({30, 100});
  terminal.type("k");
  EXPECT_EQ(console.wait_any_key(), Key{'k'});
  EXPECT_EQ(terminal.text(), "\n\nz!" + std::string(22, '\n') + std::string(77, ' ') + "a←[\n");
}

TEST_F(Consoles, NeverWaitForTheTerminalWhileTheFilesAreStillHeld) {
  locks_kept = true;
  console.print("saving");
  console.refresh();
  console.beep();
  EXPECT_EQ(terminal.row(1), "saving");
  EXPECT_EQ(terminal.shown_at_once, 1);
  EXPECT_EQ(terminal.take_beeps(), 0);

  locks_kept = false;
  console.refresh();
  console.beep();
  EXPECT_EQ(terminal.shown_at_once, 1);
  EXPECT_EQ(terminal.take_beeps(), 1);
}

TEST_F(Consoles, PollForEscapeWithoutLosingKeysTypedAhead) {
  terminal.type_ahead("a");
  EXPECT_FALSE(console.poll_escape());
  EXPECT_EQ(console.wait_any_key(), Key{'a'});

  // Looking for Escape uses up the keys before it, so 'b' is gone and 'c' is the next key.
  terminal.type_ahead("b<Esc>c");
  EXPECT_TRUE(console.poll_escape());
  EXPECT_EQ(console.poll_key(), Key{'c'});
  EXPECT_EQ(console.poll_key(), std::nullopt);
}

TEST_F(Consoles, GoToTheTerminalOnlyNowAndThenWhilePolling) {
  clock.tick = 1ms;
  for (int millisecond = 0; millisecond < 400; ++millisecond) console.poll_key();
  // 400 polls lead to 10 releases, which is one for every 40 ms of the fake clock.
  EXPECT_EQ(releases, 10);
}

TEST_F(Consoles, ScrollOnlyTheAreaAskedFor) {
  for (const int row : {1, 2, 3}) console.print_at({row, 1}, std::string(4, "abc"[row - 1]));
  console.scroll({1, 2, 2, 2}, Screen::Scroll::up);
  // An area is row, column, width and height. This one is column 4 of rows 2 and 3, so the last
  // 'b' of row 2 moves down to the end of row 3.
  console.scroll({2, 4, 1, 2}, Screen::Scroll::down);
  console.refresh();
  EXPECT_THAT(terminal.text(), StartsWith("abba\nb\ncccb\n\n"));
}

TEST(WrappedText, BreaksAtBlanksOrElseInTheWord) {
  EXPECT_THAT(wrap_text("one two  three abcdefghij", 7),
              ElementsAre("one two", "three", "abcdefg", "hij"));
}

}  // namespace
}  // namespace havrel::testing
