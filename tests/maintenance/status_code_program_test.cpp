/*
 * Runs the status code form through its commands: adding, searching, stepping, changing, deleting
 * and help. Each test starts at the main commands with three records on file, feeds keys and
 * checks the screen and the stored records. Later tests bring in a second station that changes or
 * locks the files between the moment a record is shown and the moment it is saved, which decides
 * whether a save is merged, refused or dropped.
 */
#include "maintenance/status_code_program.h"

#include "runtime/text.h"
#include "support/locking_program.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

using namespace std::chrono_literals;
using ::testing::Contains;
using ::testing::Pair;

class StatusCodes : public ProgramTest {
 protected:
  void SetUp() override {
    for (const char* record : {"APPApproved", "HLDOn hold", "WIPWork in progress"}) put(record);
    // The tests find the program already waiting at its main commands. Those that loop over cases
    // start it again when they need a fresh one.
    start<StatusCodeProgram>();
  }

  void put(std::string_view record) { agency.put(status_code_record::file, record); }
  void remove(std::string_view code) { agency.remove(status_code_record::file, code); }
  // The records come in order of their codes, so with APP, HLD and WIP on file stored()[1] is HLD.
  std::vector<std::string> stored() { return agency.records(status_code_record::file); }
  std::string shown() { return screen.text_at({7, 37}, 3); }
  bool at_main_commands() { return screen.row(24).find("Search") != std::string::npos; }
};

TEST_F(StatusCodes, AddsRecordsUntilEscapeAndThenReturnsToTheCaller) {
  // The code is stored in capitals. <F10> fills the second description from the record added
  // before, and the X of a third record is dropped by <Esc>.
  press("<F1>new<Enter>Just in<Enter>7<Enter><F10>X<Esc>");
  EXPECT_THAT(stored(), ElementsAre("7  Just in", "APPApproved", "HLDOn hold", "NEWJust in",
                                    "WIPWork in progress"));
  // The first <Esc> left adding, and this one leaves the program.
  press("<Esc>");
  EXPECT_TRUE(screen.has_shown("Loading next program."));
  EXPECT_EQ(station.next_program(), "PRQMENU");
  EXPECT_EQ(station.handed_over().program_name, "KQDSCODE");
}

TEST_F(StatusCodes, RefusesABlankFieldAndADuplicateAndKeepsWhatWasKeyed) {
  // The blank description is noticed before the duplicate code: the beep puts the cursor on row 9,
  // and the duplicate is reported only once "Held" is filled in.
  press("aHLD<F9>");
  EXPECT_EQ(screen.take_beeps(), 1);
  EXPECT_EQ(screen.cursor(), (Position{9, 37}));
  press("Held<Enter>");
  EXPECT_THAT(screen.row(25), HasSubstr("Record already exists.  Duplicates not allowed."));
  // The x only dismisses the message. The new code replaces HLD while "Held" is kept from before.
  press("xHL2<F9>");
  EXPECT_THAT(stored(), ElementsAre("APPApproved", "HL2Held", "HLDOn hold", "WIPWork in progress"));
}

TEST_F(StatusCodes, FindsMatchesByExampleAndStepsThroughThem) {
  // The example matches inside a description: "pro" is in "Approved" and "Work in progress" but
  // not in "On hold", so <F5> goes from APP straight to WIP.
  press("<F4><Enter>pro<F9>");
  EXPECT_EQ(shown(), "APP");
  press("<F5>");
  EXPECT_EQ(shown(), "WIP");
  press("<F5>");
  EXPECT_THAT(screen.row(25), HasSubstr("End of file reached."));
  // <F8> goes back by one record whether or not it matches, hence HLD. The letters p and n step
  // the same way, while <F6> looks for an earlier match and finds none before APP.
  press("x<F8>");
  EXPECT_EQ(shown(), "HLD");
  press("p<F6>");
  EXPECT_THAT(screen.row(25), HasSubstr("Beginning of file reached."));
  press("xn");
  EXPECT_EQ(shown(), "HLD");

  press("<Esc><F4>ZZZ<F9>");
  EXPECT_THAT(screen.row(25), HasSubstr("Record not found.  Press any key to continue."));
}

TEST_F(StatusCodes, StopsASearchAtEscapeWithoutAMessage) {
  // Set up before the keys are pressed, because the <Esc> has to arrive while the search is
  // running.
  screen.when_shown("Now searching.", [&] { screen.type_ahead("<Esc>"); });
  press("<F4><Enter>nowhere<F9>");
  EXPECT_TRUE(at_main_commands());
  EXPECT_FALSE(screen.has_shown("Record not found."));
}

TEST_F(StatusCodes, ChangesARecordAndKeepsTheBytesThatAreNotOnTheForm) {
  // The description on the form has 20 characters, so "other module" begins just after it and must
  // survive the change.
  put("HLDOn hold             other module");
  press("<F4>HLD<F9><F2><Enter>Parked<Enter>");
  EXPECT_EQ(stored()[1], "HLDParked              other module");
  EXPECT_EQ(shown(), "HLD");
}

TEST_F(StatusCodes, SavesUnchangedADescriptionThatAnotherModuleBeganWithAControlByte) {
  put("HLD\x01On hold");
  const std::string before = stored()[1];
  // The description is not touched, so its control byte must be neither refused with a beep nor
  // tidied away.
  press("<F4>HLD<F9><F2><F9>");
  EXPECT_EQ(screen.take_beeps(), 0);
  EXPECT_THAT(screen.row(24), HasSubstr("<F2>=Chg"));
  EXPECT_EQ(stored()[1], before);
}

TEST_F(StatusCodes, GoesOnAtTheNeighbourAfterAChangeOfKey) {
  // A search with an empty form finds the first record, APP.
  press("<F4><F9><F2>WIP<F9>");
  EXPECT_THAT(screen.row(25), HasSubstr("Record already exists."));
  press("xZOK<F9>");
  EXPECT_THAT(stored(), ElementsAre("HLDOn hold", "WIPWork in progress", "ZOKApproved"));
  // The changed record has moved to the end, so the form shows HLD, which followed its old place.
  EXPECT_EQ(shown(), "HLD");
}

TEST_F(StatusCodes, DeletesOnlyAfterAYesAndThenShowsANeighbour) {
  // <F7> steps from APP to HLD. The q is no answer, so the question stays with the cursor on it.
  press("<F4><F9><F7><F3>q");
  EXPECT_EQ(screen.cursor(), (Position{25, 59}));
  // Both n and <Esc> mean no; <Del> asks the question a second time.
  press("n<Del><Esc>");
  EXPECT_EQ(stored().size(), 3U);

  press(".y");
  // The next record is shown after a deletion. When WIP, the last one, goes, the form falls back
  // to APP, and with no record left the program returns to its main commands.
  EXPECT_EQ(shown(), "WIP");
  press("<F3>y");
  EXPECT_EQ(shown(), "APP");
  press("<F3>y");
  EXPECT_THAT(stored(), IsEmpty());
  EXPECT_TRUE(at_main_commands());
}

TEST_F(StatusCodes, AreSavedOverAnotherStationsChangeWithWhatTheOperatorChanged) {
  const std::string theirs = "HLDOn hold" + blanks(30) + "theirs";
  // The operator's description, and what the other station keeps beyond the form's fields.
  const std::pair<const char*, std::string> cases[] = {
      {"Mine", "HLDMine" + blanks(33) + "theirs"},
      {"", theirs},
  };
  for (const auto& [description, saved] : cases) {
    SCOPED_TRACE(description);
    put("HLDOn hold");
    start<StatusCodeProgram>();
    press("<F4>HLD<F9><F2><Enter>" + std::string(description));
    // Arrives after the record was shown and before the save, so the <Enter> below is refused once
    // and the new version is taken over.
    put(theirs);
    press("<Enter>");
    EXPECT_THAT(screen.row(25), HasSubstr("This record was changed by another user."));
    EXPECT_EQ(stored()[1], theirs);
    press("x");
    // A description that was not keyed shows the stored one; "Mine" is kept over it.
    EXPECT_EQ(screen.text_at({9, 37}, 7), *description ? "Mine   " : "On hold");
    // A new code is a new key, which the other station's version takes too.
    press("HL2<F9>");
    EXPECT_EQ(stored()[1], "HL2" + saved.substr(3));
    // The record has moved from HLD to HL2, so removing it lets the next case begin with the usual
    // three.
    remove("HL2");
  }
}

TEST_F(StatusCodes, WritesNothingOverARecordThatIsGoneOrNoLongerAsShown) {
  // The flag tells whether the record is deleted or changed meanwhile. <F2><F9> on a record that
  // was merely changed is left out, since that save is merged instead of refused.
  const std::pair<const char*, bool> cases[] = {
      {"<F2><F9>", true}, {"<F2>NEW<F9>", true}, {"<F2>NEW<F9>", false},
      {"<F3>y", true},    {"<F3>y", false},
  };
  for (const auto& [keys, deleted] : cases) {
    SCOPED_TRACE(keys);
    // Puts back the record that the case before deleted or altered.
    put("HLDOn hold");
    press("<F4>HLD<F9>");
    deleted ? remove("HLD") : put("HLDTheirs");
    const auto before = stored();
    press(keys);
    EXPECT_THAT(screen.row(25), HasSubstr("This record was changed or deleted by another user."));
    press("x");
    EXPECT_TRUE(at_main_commands());
    EXPECT_EQ(stored(), before);
  }
}

TEST_F(StatusCodes, AlternatesTheHintUntilACommandIsGiven) {
  // Each <Pause> swaps the general hint and the hint of the selected command.
  press("<Pause>");
  EXPECT_EQ(screen.row(25),
            "────► Use <Tab>, <Space>, <Backspace>, <←> or <→> to change to another command.");
  press("<Pause>");
  EXPECT_EQ(screen.row(25), "Press <Enter> to ADD a new record to this file.");
  // This is the fourth <Pause>, so the command's own hint is due again, now for the command two
  // tabs further on.
  press("<PgDn><Pause><Tab><Tab><Pause>");
  EXPECT_EQ(screen.row(25), "Press <Enter> to return to the previous operation.");
  press("<Enter>");
  EXPECT_TRUE(station.ended());
}

TEST_F(StatusCodes, GivesAFieldItsOwnHelpAlsoAfterGeneralHelp) {
  press("?");
  EXPECT_THAT(screen.text(), HasSubstr("Status codes say where a task stands"));
  // The <Esc> closes the general help; <F1> then begins a new record, whose code field has a hint
  // and a help text of its own.
  press("<Esc><F1>");
  EXPECT_THAT(screen.row(25), HasSubstr("Up to three characters, such as WIP or HLD."));
  press("?");
  EXPECT_THAT(screen.text(), HasSubstr("The code that is keyed on a task."));
}

TEST_F(StatusCodes, SayAfterASecondThatASaveWaitsForAnotherProgramUntilItLetsGo) {
  press("<F1>new<Enter>Just in");
  // Read before the lock, to show that row 25 is still unchanged 900 ms into the wait.
  const std::string hint = screen.row(25);
  LockingProgram other(agency, station);
  // Lets go after 5 seconds, so the save finishes by itself without another key.
  other.lock(5s, {900ms, 1100ms, 4900ms});
  press("<Enter>");
  EXPECT_THAT(other.row_25, ElementsAre(Pair(900ms, hint), Pair(1100ms, busy_files_row),
                                        Pair(4900ms, busy_files_row)));
  EXPECT_THAT(stored(), Contains("NEWJust in"));
  EXPECT_THAT(screen.text(), Not(HasSubstr("busy")));
}

TEST_F(StatusCodes, DropWithABeepTheKeysPressedWhileTheNoticeOfAWaitStands) {
  press("<F1>new<Enter>Just in");
  LockingProgram other(agency, station);
  // The first key was meant for the screen before the notice, and is kept for the next record.
  other.actions = {{500ms, [&] { screen.type_ahead("h"); }},
                   {2s, [&] { screen.type_ahead("<F3>x"); }}};
  // The notice appears after one second: h at 500 ms comes before it and is kept, while <F3> and x
  // at 2 s are dropped with a single beep between them.
  other.lock(3s, {});
  press("<Enter>");
  EXPECT_THAT(stored(), Contains("NEWJust in"));
  EXPECT_EQ(screen.take_beeps(), 1);
  EXPECT_THAT(screen.text(), HasSubstr("Status code         H__\n"));
}

TEST_F(StatusCodes, RefuseASaveWithError71AfterWaiting30SecondsForAnotherProgramAndKeepTheRecord) {
  press("<F1>new<Enter>Just in");
  const std::string hint = screen.row(25);
  LockingProgram other(agency, station);
  // Never lets go by itself. The notice still stands at 29.9 seconds, just before the save gives
  // up.
  other.lock(std::nullopt, {29'900ms});
  press("<Enter>");
  EXPECT_THAT(other.row_25, ElementsAre(Pair(29'900ms, busy_files_row)));
  EXPECT_THAT(screen.text(), HasSubstr("Error 71"));
  // The notice must be gone and the field's hint back, even though the save failed.
  EXPECT_EQ(screen.row(25), hint);
  other.release();
  EXPECT_THAT(stored(), Not(Contains("NEWJust in")));

  press("x");
  EXPECT_EQ(screen.text_at({7, 37}, 3) + screen.text_at({9, 37}, 7), "NEWJust in");
  // The form still holds what was keyed, so the same save can simply be given again.
  press("<F9>");
  EXPECT_THAT(stored(), Contains("NEWJust in"));
  EXPECT_FALSE(station.ended());
}

TEST_F(StatusCodes, RefuseAChangeWithError71AndSaveItOverWhatIsStoredOnceTheFilesAreFree) {
  // The save tried again finds the record changed meanwhile, and keeps the operator's change.
  const std::pair<std::string, std::string> cases[] = {
      {"HLD", "HLDMine"},
      {"HL2", "HL2Mine"},
  };
  for (const auto& [code, saved] : cases) {
    SCOPED_TRACE(code);
    put("HLDOn hold");
    start<StatusCodeProgram>();
    // Keying HLD over HLD leaves the key as it was, while HL2 changes it; the two cases part after
    // the refused save.
    press("<F4>HLD<F9><F2>" + code + "<Enter>Mine");
    LockingProgram other(agency, station);
    other.lock(std::nullopt, {});
    press("<Enter>");
    EXPECT_THAT(screen.text(), HasSubstr("Error 71"));
    other.release();
    press("x");
    EXPECT_EQ(screen.text_at({7, 37}, 3) + screen.text_at({9, 37}, 4), saved);

    // Changes the record while the refused save still stands on the form, so the next <F9> meets a
    // version it has not seen.
    put("HLDOn hold" + blanks(30) + "theirs");
    press("<F9>");
    if (code == "HLD") {
      EXPECT_THAT(screen.row(25), HasSubstr("This record was changed by another user."));
      // The x takes over the stored version and <F9> saves "Mine" into it, keeping "theirs" at the
      // end.
      press("x<F9>");
      EXPECT_EQ(stored()[1], saved + blanks(33) + "theirs");
      // Clears the merged record, so the next case starts from a plain HLD.
      remove("HLD");
    } else {
      // A new key is written only over the record as it was shown.
      EXPECT_THAT(screen.row(25), HasSubstr("changed or deleted by another user."));
      press("x");
      EXPECT_EQ(stored()[1], "HLDOn hold" + blanks(30) + "theirs");
    }
  }
}

}  // namespace
}  // namespace havrel::testing
