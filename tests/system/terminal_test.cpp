/*
 * Drives a small probe program, and in one test the real menu, through a pseudo-terminal to check
 * the screen layer: what is drawn, how many bytes that takes, which keys arrive, and how the
 * terminal is left. The probe paints numbered rows and lists the keys it receives after "keys:",
 * which lets a test compare input and result as text. A test has to wait for the picture or the
 * key list before it sends keys or counts bytes, or output still on its way would be counted too.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>

#include "system/office.h"
#include "system/pseudo_terminal.h"

namespace havrel::testing {
namespace {

using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

const Command probe{HAVREL_TERMINAL_PROBE};

/// The cursor is placed last, so the picture is then complete.
void wait_for_picture(PseudoTerminal& terminal, std::string_view text, int cursor_row = 5) {
  terminal.wait_until(text, [&] {
    return terminal.shows(text) && terminal.cursor() == Position{cursor_row, 10};
  });
}

TEST(RealTerminal, ShowsControlBytesAsGlyphsOnEveryKindOfTerminal) {
  for (const char* type : {"xterm-256color", "xterm", "screen", "vt100"}) {
    SCOPED_TRACE(type);
    PseudoTerminal terminal(probe, standard_screen, type);
    wait_for_picture(terminal, "end");
    EXPECT_EQ(terminal.row(1), "row 1    probe");
    EXPECT_EQ(terminal.row(3), "row 3    ←[2J•♪◙⌂é╔");
    // 6 + 71 + 3 characters make 80, so the text reaches the last column, and the top rows checked
    // above show that writing there scrolled nothing.
    EXPECT_EQ(terminal.row(25), "row 25" + std::string(71, ' ') + "end");
    EXPECT_EQ(terminal.beeps(), 0);
  }
}

TEST(RealTerminal, SendsOnlyAsciiAndItsOwnLinesWhereTheLocaleIsNotUtf8) {
  for (const char* type : {"xterm-256color", "screen", "vt100"}) {
    SCOPED_TRACE(type);
    PseudoTerminal terminal(probe, standard_screen, type, "C");
    wait_for_picture(terminal, "end");
    // Signs without an ASCII likeness become question marks and é loses its accent. The corner is
    // still drawn as a line though no byte exceeds 127, as it comes from the terminal's own
    // line-drawing set.
    EXPECT_EQ(terminal.row(3), "row 3    <[2J*???e┌");
    EXPECT_TRUE(
        std::ranges::all_of(terminal.received(), [](unsigned char byte) { return byte < 0x80; }));
  }
}

TEST(RealTerminal, ShowsPcColours) {
  PseudoTerminal terminal(probe);
  wait_for_picture(terminal, "end");
  EXPECT_EQ(terminal.cell({4, 10}).fg.indexed.idx, 11);
  EXPECT_EQ(terminal.cell({4, 10}).bg.indexed.idx, 4);
  EXPECT_EQ(terminal.cell({4, 30}).bg.indexed.idx, 0);
}

TEST(RealTerminal, SendsOnlyTheCellsThatChanged) {
  PseudoTerminal terminal(probe);
  wait_for_picture(terminal, "end");
  const std::size_t before = terminal.received().size();
  terminal.type("A");
  wait_for_picture(terminal, "keys: 65.");
  // The word was on the screen already and must not be sent again. Redrawing 25 rows of 80 cells
  // would take far more than 100 bytes.
  EXPECT_THAT(terminal.received().substr(before), Not(HasSubstr("keys")));
  EXPECT_LT(terminal.received().size() - before, 100U);
}

TEST(RealTerminal, FollowsChangesOfSize) {
  PseudoTerminal terminal(probe, {24, 80});
  // The picture has 25 rows. On 24 its second row is left out, so row 3 moves up to the second
  // line and the cursor stands on 4 instead of 5.
  wait_for_picture(terminal, "end", 4);
  EXPECT_THAT(terminal.row(1), StartsWith("row 1 "));
  EXPECT_THAT(terminal.row(2), StartsWith("row 3 "));
  EXPECT_THAT(terminal.row(24), StartsWith("row 25 "));

  // Each size is too small in one direction only: one row short of 24, or one column short of 80.
  for (const Size too_small : {Size{23, 80}, Size{25, 79}}) {
    terminal.resize(too_small);
    terminal.wait_until("the request alone",
                        [&] { return terminal.shows("Please enlarge") && !terminal.shows("row"); });
    terminal.resize({30, 100});
    wait_for_picture(terminal, "end");
    EXPECT_EQ(terminal.row(2), "row 2");
    EXPECT_THAT(terminal.row(25), StartsWith("row 25 "));
  }
}

TEST(RealTerminal, ShowsAGridOfItsOwnSizeWhole) {
  PseudoTerminal terminal({HAVREL_TERMINAL_PROBE, "whole"}, {24, 80});
  wait_for_picture(terminal, "end");
  // With this argument the grid is as large as the terminal, so no row is left out even at 24.
  EXPECT_EQ(terminal.row(2), "row 2");

  terminal.resize({40, 132});
  wait_for_picture(terminal, "row 40");
  EXPECT_EQ(terminal.row(40).size(), 132U);
  EXPECT_THAT(terminal.row(40), EndsWith("end"));
}

TEST(RealTerminal, DeliversKeysAndBeepsAtThoseItCannot) {
  PseudoTerminal terminal(probe);
  terminal.wait_for("keys:.");
  // An Alt key that set the eighth bit would come as "±"; only Esc first makes an Alt key.
  terminal.send(
      "é€±\x03\x13\r\x1B[21~\x1B[24~\x1B"
      "1\x1B");
  // Ten keys go in and eight come out; the euro sign and the sequence ending in 24~ are the two
  // that beep. Bytes 3 and 19 arrive as keys, so the terminal neither interrupts the program nor
  // stops its output for them.
  terminal.wait_for("keys: 130 241 3 19 13 0/68 0/59 27.");
  EXPECT_EQ(terminal.beeps(), 2);
}

TEST(RealTerminal, TakesAnEscWithAKeyBehindItAsThatKeyWithAltAndAnEscOnItsOwnAsEsc) {
  PseudoTerminal terminal(probe);
  terminal.wait_for("keys:.");
  // xterm's Alt-B and Alt-Backspace, rxvt's Alt-Up and Alt-F3.
  terminal.send("\033b\033\x7F\033\033[A\033\033[13~");
  // Only the last of the four has a code here. The other three beep once each, however many bytes
  // they consist of.
  terminal.wait_for("keys: 0/106.");
  EXPECT_EQ(terminal.beeps(), 3);
  terminal.send("\033");
  // The Esc has to be delivered before the b is sent; together they would be read as Alt-B, as
  // above.
  terminal.wait_for("keys: 0/106 27.");
  terminal.send("b");
  terminal.wait_for("keys: 0/106 27 98.");
}

TEST(RealTerminal, WhereTheLocaleIsNotUtf8BeepsAtEveryByteAbove127) {
  PseudoTerminal terminal(probe, standard_screen, "xterm", "C");
  terminal.wait_for("keys:.");
  // The literals are split because a hexadecimal escape takes in all the hex digits behind it: the
  // A and the 1 would become part of the byte before them.
  terminal.send(
      "é\xE9"
      "A\xB1\x1B"
      "1");
  terminal.wait_for("keys: 65 0/59.");
  // The é is two bytes in UTF-8, and E9 and B1 are one each, which makes four beeps.
  EXPECT_EQ(terminal.beeps(), 4);
}

TEST(RealTerminal, HandsThePictureAndKeysTypedAheadToTheNextProgram) {
  PseudoTerminal terminal(probe);
  wait_for_picture(terminal, "end");
  const std::size_t before = terminal.received().size();
  terminal.type("xxA<Enter><F2><BS>");
  // Each x adds a plus to the first row and is not listed as a key, while the keys typed behind
  // both still arrive in order.
  wait_for_picture(terminal, "keys: 65 13 0/60 8.");
  EXPECT_EQ(terminal.row(1), "row 1    probe++");
  // Switching screens or erasing in between would make the picture flicker at a handover.
  for (const char* blanks_the_screen : {"\x1B[?1049", "\x1B[2J", "\x1B[J"}) {
    EXPECT_THAT(terminal.received().substr(before), Not(HasSubstr(blanks_the_screen)));
  }

  terminal.type("q");
  EXPECT_EQ(terminal.wait_for_exit(), 0);
  EXPECT_TRUE(terminal.is_put_back());
}

TEST(RealTerminal, KeepsTheLineLeftForAfterTheProgram) {
  PseudoTerminal terminal(probe);
  wait_for_picture(terminal, "end");
  terminal.type("l");
  EXPECT_EQ(terminal.wait_for_exit(), 1);
  EXPECT_EQ(terminal.row(1), std::string(PseudoTerminal::shell_prompt) + "last words");
  EXPECT_FALSE(terminal.shows("row 1"));
}

TEST(RealTerminal, IsPutBackWhenASignalEndsTheProgram) {
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    PseudoTerminal terminal(probe);
    terminal.wait_for("end");
    // Without this check, the one after the signal would also pass if the program had never
    // changed the terminal.
    EXPECT_FALSE(terminal.is_put_back());
    terminal.send_signal(signal);
    EXPECT_EQ(terminal.wait_for_exit(), 128 + signal);
    EXPECT_TRUE(terminal.is_put_back()) << signal;
  }
}

TEST(RealTerminal, AHangUpEndsTheProgramEvenIfItsSignalIsIgnored) {
  // An ignored signal stays ignored across exec, so this probe has to notice the lost line by
  // itself.
  const Command deaf{"/bin/sh", "-c", "trap '' HUP; exec \"$0\"", HAVREL_TERMINAL_PROBE};
  for (const Command& command : {probe, deaf}) {
    PseudoTerminal terminal(command);
    terminal.wait_for("end");
    terminal.hang_up();
    EXPECT_NE(terminal.wait_for_exit(), 0);
  }
}

TEST(RealTerminal, WhileTooSmallDropsEveryKeyWithABeepAndThenShowsTheFormAsBefore) {
  Office office(built_program("havrel"));
  PseudoTerminal& terminal = office.open_menu(standard_screen);
  office.type_until("F", "KQDSCODE", "<F1>=Add");
  const std::string before = terminal.screen();

  terminal.resize({20, 60});
  terminal.wait_for("Please enlarge");
  const int beeps = terminal.beeps();
  const std::string keys = "<F1>WIP<Enter>In progress<Enter>";
  terminal.type(keys + "<Esc>");
  // F1, three letters, Enter, the eleven characters of "In progress", Enter and Esc make 18. All
  // must be dropped before the screen grows again, or the rest would reach the form.
  terminal.wait_until("a beep for every key", [&] { return terminal.beeps() == beeps + 18; });

  terminal.resize(standard_screen);
  terminal.wait_until("the form as before", [&] { return terminal.screen() == before; });
  EXPECT_EQ(terminal.program(), "KQDSCODE");
  EXPECT_THAT(office.query("SELECT record FROM KQSTCODE"), IsEmpty());

  // The same keys without the Esc now store one record, which shows that the form had kept its
  // state and none of the earlier keys.
  terminal.type(keys);
  terminal.wait_until("the record typed afterwards", [&] {
    return office.query("SELECT rtrim(record) FROM KQSTCODE") ==
           std::vector<std::string>{"WIPIn progress"};
  });
}

}  // namespace
}  // namespace havrel::testing
