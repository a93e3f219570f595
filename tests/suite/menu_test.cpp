/*
 * Runs the menu program on a fake station and judges it by its screen and by the handover block it
 * passes on. Each case starts the menu, presses keys and then asks the station which program comes
 * next and what that was handed. A block taken from one run can go into the next start, which is
 * how a return to the menu is played.
 */
#include <set>

#include "suite/menu/menu_program.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

class Menu : public ProgramTest {
 protected:
  // Finds the choice by its colours: the first cell in the highlight attribute, row by row, gives
  // the start of the 33 characters returned. Empty if nothing is highlighted.
  std::string highlighted() const {
    for (Position at; at.row <= standard_screen.rows; ++at.row) {
      for (at.column = 1; at.column <= standard_screen.columns; ++at.column) {
        if (screen.grid()[at].attribute != agency.options.highlight.attribute()) continue;
        return screen.text_at(at, 33);
      }
    }
    return "";
  }
};

TEST_F(Menu, ReachesAllFifteenProgramsAndTheReportsThroughTheirOptions) {
  std::set<std::string> direct;
  std::set<std::string> through_options;
  // Sixteen letters reach fifteen programs, 4 directly and 11 through the options, so two letters
  // share one; the sets fold such repeats.
  for (char letter = 'a'; letter <= 'p'; ++letter) {
    start<MenuProgram>();
    press(std::string{letter});
    const HandoverBlock block = station.handed_over();
    EXPECT_EQ(block.caller_program, "PRQMENU");
    EXPECT_EQ(block.special_mode, letter == 'c' ? "special" : "");
    if (station.next_program() == "KVBROPTS") {
      through_options.insert(block.program_name);
    } else {
      direct.insert(station.next_program());
    }
  }
  EXPECT_THAT(direct, ElementsAre("KQDCTRL", "KQDSCODE", "KQDTASK", "KQDTICK"));
  EXPECT_THAT(through_options,
              ElementsAre("KQFTASK", "KQPSCODE", "KQPTICK", "KQPTKALL", "KQPTKCL", "KQPTKDP",
                          "KQPTKDUE", "KQPTKEM", "KQPTKHLD", "KQPTKJB", "KQPTKSS"));
}

TEST_F(Menu, MovesWithTheArrowsAndComesBackOnTheLastChoice) {
  start<MenuProgram>();
  EXPECT_THAT(screen.row(1), HasSubstr("Job Havrel"));
  EXPECT_THAT(highlighted(), StartsWith(" A  Tasks"));
  // Up from the first entry wraps round to the last.
  press("<Up>");
  EXPECT_THAT(highlighted(), StartsWith(" P  Status code list"));
  press("<Down><Down><Right><Enter>");
  EXPECT_EQ(station.handed_over().program_name, "KQPTKDP");

  // The block still names the program chosen last, KQPTKDP, and from that the menu finds the entry
  // to open on.
  station.start<MenuProgram>(station.handed_over());
  EXPECT_THAT(highlighted(), StartsWith(" I  Department task list"));
  // The letter after the last entry and a key without a use here each cost one beep and leave the
  // menu waiting.
  press("q<F5>");
  EXPECT_EQ(screen.take_beeps(), 2);
  press("<Esc>");
  EXPECT_EQ(station.exit_status(), 0);
  EXPECT_EQ(station.next_program(), "");
}

TEST_F(Menu, HandsOnNothingThatAnInterruptedTicketRunLeftBehind) {
  HandoverBlock block = agency.handover();
  block.special_mode = "special2";
  // The literal is split because a hex escape takes in every hex digit after it, and the A and C
  // of ACME are such digits.
  block.report_selection =
      "\xFF"
      "ACME0001ACME0002";
  station.start<MenuProgram>(block);
  press("D");
  EXPECT_EQ(station.handed_over().special_mode, "");
  EXPECT_EQ(station.handed_over().report_selection, "");
}

TEST_F(Menu, ComesBackWhenAProgramIsMissing) {
  station.process.missing_programs = {"KQDTASK"};
  start<MenuProgram>();
  press("A");
  EXPECT_THAT(screen.text(), HasSubstr("KQDTASK"));
  press("<Enter>");
  EXPECT_EQ(station.next_program(), "PRQMENU");
}

TEST_F(Menu, EndsWhenStartedOutsideTheSuite) {
  station.start<MenuProgram>({});
  EXPECT_THAT(screen.text(), HasSubstr("245"));
  press("<Enter>");
  EXPECT_EQ(station.exit_status(), 1);
  EXPECT_EQ(station.next_program(), "");
}

}  // namespace
}  // namespace havrel::testing
