/*
 * Starts a program directly, without a usable handover from the suite or without a usable
 * terminal, and checks that it gives its reason and ends with status 1. Where a screen was opened,
 * the terminal must also be put back.
 */
#include <gmock/gmock.h>

#include "system/pseudo_terminal.h"

namespace havrel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::MatchesRegex;

const Command status_codes{built_program("KQDSCODE")};

TEST(Start, OutsideTheSuiteReportsError245AndPutsTheTerminalBack) {
  PseudoTerminal terminal(status_codes);
  terminal.wait_for("Error 245");
  terminal.wait_for("Press any key");
  terminal.type("<Enter>");
  EXPECT_EQ(terminal.wait_for_exit(), 1);
  EXPECT_TRUE(terminal.is_put_back());
}

TEST(Start, ThatFailsNeverStartsTheSameProgramAgain) {
  PseudoTerminal terminal(
      {"/usr/bin/env",
       "HAVREL_HANDOVER=start_state=1\nsuite_options=short\nnext_program=KQDSCODE\n",
       status_codes.front()});
  // The block names the failing program itself as the next one. If it were started again, it would
  // wait for another key and the single Enter below would not end it.
  terminal.wait_for("Error 247");
  terminal.type("<Enter>");
  EXPECT_EQ(terminal.wait_for_exit(), 1);
  EXPECT_TRUE(terminal.is_put_back());
}

TEST(Start, WithoutATerminalGivesOneLineOnStandardError) {
  const Outcome outcome = run_command(status_codes);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.output, "");
  EXPECT_THAT(outcome.errors, MatchesRegex("havrel: [^\n]*needs a terminal[^\n]*\n"));
}

TEST(Start, OnATerminalThatCannotShowAScreenSaysSo) {
  const struct {
    const char* type;
    const char* said;
  } cases[] = {
      {"dumb", "TERM=dumb does not name a full-screen terminal; try TERM=xterm-256color"},
      {"no-such-terminal",
       "TERM=no-such-terminal has no terminfo entry on this machine: install ncurses-term, or set "
       "TERM=xterm-256color"},
  };
  for (const auto& [type, said] : cases) {
    // The longer message has over 100 characters; 132 columns keep it on one row, where the search
    // finds it unbroken.
    PseudoTerminal terminal(status_codes, {24, 132}, type);
    EXPECT_EQ(terminal.wait_for_exit(), 1);
    EXPECT_THAT(terminal.screen(), HasSubstr(said));
  }
}

}  // namespace
}  // namespace havrel::testing
