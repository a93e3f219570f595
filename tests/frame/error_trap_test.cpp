/*
 * Runs small programs on a simulated station and checks what an error leaves behind: the text on
 * the screen, the exit status and the program started next. One program reads a client at once,
 * the other waits for a key before the same read, so the tests can tell a failure before operator
 * input from one after it. A test spoils the agency or the process first, then starts a program
 * and feeds it keys.
 */
#include "frame/error_trap.h"

#include "support/program_test.h"

namespace havrel::testing {
namespace {

/// Reads a client and returns to its caller.
class ReadingProgram final : public Program {
 public:
  explicit ReadingProgram(Frame& frame) : frame_(frame), clients_(frame.files) {}

  std::string run() override {
    clients_.open();
    clients_.look_up("ACME");
    // The tests see this name again as station.next_program() when the run ends well.
    return frame_.handover.caller_program;
  }

  std::string shut_down_after_error() override { return frame_.handover.caller_program; }

 private:
  Frame& frame_;
  ClientFile clients_;
};

/// Reads a client once the operator has pressed a key.
class AskingProgram final : public Program {
 public:
  explicit AskingProgram(Frame& frame) : frame_(frame), reading_(frame) {}

  std::string run() override {
    frame_.screen.wait_any_key();
    return reading_.run();
  }

  std::string shut_down_after_error() override { return reading_.shut_down_after_error(); }

 private:
  Frame& frame_;
  // Built on the same Frame as this class, so the read uses the same files and handover data; the
  // Frame must outlive both objects.
  ReadingProgram reading_;
};

using ErrorTrap = ProgramTest;

TEST_F(ErrorTrap, HandsTheBlockOnWithTheColoursOfTheSuiteOptions) {
  agency.options.highlight = {14, 5};
  HandoverBlock block = agency.handover();
  block.suite_lines = {"ledger_period=2026%2F03"};
  station.start<ReadingProgram>(block);

  EXPECT_EQ(station.next_program(), "PRQMENU");
  EXPECT_EQ(station.handed_over().highlight_fg, 14);
  EXPECT_EQ(station.handed_over().highlight_bg, 5);
  EXPECT_EQ(station.handed_over().suite_lines, block.suite_lines);
}

TEST_F(ErrorTrap, ReportsABadStartAndEndsWithAFailure) {
  const std::pair<std::string, std::string> cases[] = {
      {"", "Error 245"},
      {"start_state=1\nsuite_options=short\n", "Error 247"},
      {"start_state=%G1\n", "Error 247"},
  };
  for (const auto& [block, error] : cases) {
    // Passes raw text, so that the block itself can be malformed. "%G1" fails because G is no
    // hexadecimal digit; "short" parses as a line but is too short for suite options.
    station.start(run_program<ReadingProgram>, block);
    EXPECT_THAT(screen.text(), HasSubstr(error));
    EXPECT_THAT(screen.text(), Not(HasSubstr("Station")));
    press("<Enter>");
    EXPECT_EQ(station.exit_status(), 1);
    EXPECT_EQ(station.next_program(), "");
  }
}

TEST_F(ErrorTrap, AfterABadStartStartsAnotherProgramButNeverItself) {
  // The lines themselves parse, so caller_program can be read although the suite options cannot be
  // decoded.
  const std::string bad_start = "start_state=1\nsuite_options=short\ncaller_program=";
  for (const auto& [caller, exit_status, started] :
       {std::tuple{"KQDTEST", 1, ""}, {"PRQMENU", 0, "PRQMENU"}}) {
    station.start(run_program<ReadingProgram>, bad_start + caller + '\n');
    EXPECT_THAT(screen.text(), HasSubstr("Error 247"));
    press("<Enter>");
    EXPECT_EQ(station.exit_status(), exit_status) << caller;
    EXPECT_EQ(station.next_program(), started) << caller;
  }
}

TEST_F(ErrorTrap, StartsItselfAgainAfterAnErrorOnlyOnceTheOperatorHasGivenAKey) {
  // Without the database, opening the client file raises error 53.
  std::filesystem::remove(agency.directory() / "havrel.db");
  HandoverBlock block = agency.handover();
  block.caller_program = "KQDTEST";
  station.start<ReadingProgram>(block);
  EXPECT_THAT(screen.text(), HasSubstr("Error 53"));
  press("<Enter>");
  EXPECT_EQ(station.exit_status(), 1);
  EXPECT_EQ(station.next_program(), "");

  // The same block and the same error, but "x" was taken before the read, so KQDTEST may start
  // again. Without a key, each restart would fail the same way with nobody to stop it.
  station.start<AskingProgram>(block);
  press("x");
  EXPECT_THAT(screen.text(), HasSubstr("Error 53"));
  press("<Enter>");
  EXPECT_EQ(station.next_program(), "KQDTEST");
}

TEST_F(ErrorTrap, NamesTheFileAndTheFunctionThenStartsTheNextProgram) {
  std::filesystem::remove(agency.directory() / "havrel.db");
  // This key is pressed before the error appears and must not dismiss it: the message is still
  // there until "x".
  screen.type_ahead("<Enter>");
  start<ReadingProgram>();

  EXPECT_THAT(screen.text(), HasSubstr("Error 53"));
  EXPECT_THAT(screen.text(), HasSubstr("File:     CLIENT"));
  EXPECT_THAT(screen.text(), HasSubstr("Function: 0 (open)"));
  press("x");
  EXPECT_EQ(station.next_program(), "PRQMENU");
  // The failed open must not leave a new, empty database behind.
  EXPECT_FALSE(std::filesystem::exists(agency.directory() / "havrel.db"));
}

TEST_F(ErrorTrap, RepeatsAFailingShutdownUntilEscape) {
  // The read succeeds here; it is starting the next program that fails, with error 76.
  station.process.missing_programs = {"PRQMENU"};
  start<ReadingProgram>();
  EXPECT_THAT(screen.text(), HasSubstr("Error 76"));

  // The first <Esc> does not end the program. The choice to end at once appears when closing is
  // tried again, and the <Esc> given there ends it with status 1.
  press("<Esc><Enter>");
  EXPECT_THAT(screen.text(), HasSubstr("Press <Esc> to end at once"));
  press("<Esc>");
  EXPECT_EQ(station.exit_status(), 1);
}

TEST_F(ErrorTrap, GoesOnClosingAtAnyKeyButEscape) {
  station.process.missing_programs = {"PRQMENU"};
  start<ReadingProgram>();
  press("x");
  press("x");
  EXPECT_THAT(screen.text(), HasSubstr("Press <Esc> to end at once"));
  EXPECT_FALSE(station.ended());

  // Closing is tried anew after a key, so it succeeds once the program can be found.
  station.process.missing_programs.clear();
  press("<Enter>");
  EXPECT_EQ(station.next_program(), "PRQMENU");
}

}  // namespace
}  // namespace havrel::testing
