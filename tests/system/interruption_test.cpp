/*
 * Interrupts the menu and the programs it starts with a hang-up, a termination signal or an
 * executable that is not there, and checks the exit status, the saved data and the state of the
 * terminal.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "system/office.h"

namespace havrel::testing {
namespace {

using ::testing::ElementsAre;

TEST(Interruption, AHangUpKeepsWhatWasSavedAndDropsTheRecordInHand) {
  Office office(built_program("havrel"));
  PseudoTerminal& terminal = office.open_menu(standard_screen);
  // All typed ahead at the menu, before the program has started.
  office.type_until("F<F1>WIP<Enter>In progress<Enter>HLD<Enter>Half done", "KQDSCODE",
                    "Half done");
  terminal.hang_up();
  EXPECT_EQ(terminal.wait_for_exit(), 128 + SIGHUP);
  // `rtrim` takes off the blanks that fill the record to its fixed length.
  EXPECT_THAT(office.query("SELECT rtrim(record) FROM KQSTCODE"), ElementsAre("WIPIn progress"));
}

TEST(Interruption, ASignalAfterSeveralProgramsStillPutsTheTerminalBack) {
  Office office(built_program("havrel"));
  PseudoTerminal& terminal = office.open_menu(standard_screen);
  // Waits until the display program shows the list, so that the signal arrives after the menu has
  // led through other programs.
  office.type_until("P<F9>", "KVBDISPL", "STATUS CODE LIST");
  terminal.send_signal(SIGTERM);
  EXPECT_EQ(terminal.wait_for_exit(), 128 + SIGTERM);
  EXPECT_TRUE(terminal.is_put_back());
}

TEST(Interruption, AMissingProgramIsReportedAndTheMenuGoesOn) {
  const TemporaryDirectory home;
  std::filesystem::create_directory(home.path() / "bin");
  // Only these two are copied, so whatever the menu starts for "A" is not in this directory.
  for (const char* name : {"havrel", "PRQMENU"}) {
    std::filesystem::copy(built_program(name), home.path() / "bin");
  }
  Office office(home.path() / "bin" / "havrel");
  PseudoTerminal& terminal = office.open_menu(standard_screen);
  office.type_until("A", "PRQMENU", "The next program could not be started.");
  terminal.wait_for("Press any key");
  terminal.type("<Enter>");
  // Escape is typed only after the report has gone; sent sooner, it could be taken as the key that
  // dismisses the report, and the menu would not end.
  terminal.wait_until("the report to go", [&] { return !terminal.shows("Press any key"); });
  terminal.type("<Esc>");
  EXPECT_EQ(terminal.wait_for_exit(), 0);
  EXPECT_TRUE(terminal.is_put_back());
}

}  // namespace
}  // namespace havrel::testing
