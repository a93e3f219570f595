/*
 * Runs the form that edits the single control record and compares the stored text with what was
 * keyed. Beyond plain saving and leaving, the tests change the record from another station or lock
 * the files between the program's read and its save. They rely on that order: the record is put
 * first, the program started next, and the interference comes last.
 */
#include "maintenance/control_program.h"

#include "runtime/text.h"
#include "support/locking_program.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

class ControlRecord : public ProgramTest {
 protected:
  // The program looks up keyed codes, so these must be on file before it starts.
  void SetUp() override {
    agency.put(status_code_record::file, "HLDOn hold");
    agency.put(status_code_record::file, "WIPWork in progress");
    agency.put(billing_category_record::file, "010Copywriting");
  }

  void put(std::string_view overdue_text, std::string_view due_today_text = "<-") {
    // The record is 56 characters long: 3 + 9 + 9 + 3 + 30 + 2. The 30 blanks are room for billing
    // categories of three characters each.
    agency.put(control_record::file, "HLD" + fitted(overdue_text, 9) + fitted(due_today_text, 9) +
                                         "WIP" + blanks(30) + "NX");
  }
  std::string stored() { return agency.records(control_record::file).at(0); }

  /// Keys MINE as the overdue indicator and presses F9 while another program holds the files, then
  /// takes the error away once the files are free: the form still shows MINE, and LATE is stored.
  void key_a_save_refused_with_error_71() {
    start<ControlProgram>();
    // The two <Enter> keys pass over the code fields to the overdue text on row 8.
    press("<Enter><Enter>MINE");
    LockingProgram other(agency, station);
    // With no duration, the lock stays until release(), so the save has to give up.
    other.lock(std::nullopt, {});
    press("<F9>");
    EXPECT_THAT(screen.text(), HasSubstr("Error 71"));
    other.release();
    press("x");
    EXPECT_FALSE(station.ended());
    EXPECT_EQ(screen.text_at({8, 28}, 4), "MINE");
    EXPECT_THAT(stored(), StartsWith("HLDLATE "));
  }
};

TEST_F(ControlRecord, IsCreatedBlankAndSavedWithCodesThatAreOnFile) {
  start<ControlProgram>();
  // Starting the program is enough to create the missing record.
  EXPECT_EQ(stored(), blanks(55) + "X");

  press("xyz<Enter>");
  EXPECT_EQ(screen.text_at({4, 28}, 25), "XYZ  *** Not in file *** ");
  press("wip<Enter><F2><Enter>LATE<Enter>NOW<Enter>q<Enter>n<Enter>11<Enter>");
  EXPECT_EQ(screen.text_at({13, 53}, 27), "011  ** Not a billing cat │");
  // One beep for each refused entry: XYZ, q and 11.
  EXPECT_EQ(screen.take_beeps(), 3);
  press("10<F9>");
  // The form's order is not the record's: WIP, keyed first, is stored after the two texts. The
  // billing category 10 is filled up to 010.
  EXPECT_EQ(stored(), "HLDLATE     NOW      WIP010" + blanks(27) + "NX");
  EXPECT_EQ(station.next_program(), "PRQMENU");
}

TEST_F(ControlRecord, StaysAsItWasAfterEscape) {
  put("LATE");
  start<ControlProgram>();
  EXPECT_THAT(screen.row(6), HasSubstr("HLD  On hold"));
  press("<Enter><Enter>NEVER<Enter><Esc>");
  EXPECT_TRUE(station.ended());
  EXPECT_THAT(stored(), StartsWith("HLDLATE "));
}

TEST_F(ControlRecord, IsSavedAfterAnotherStationsChangeWithTheFieldsTheOperatorChanged) {
  put("LATE");
  start<ControlProgram>();
  // Written after the program has read LATE, so the save finds a record that differs from the one
  // it started from.
  put("THEIRS", "SOON");
  press("<Enter><Enter>MINE<F9>");
  EXPECT_THAT(screen.row(25), HasSubstr("This record was changed by another user."));
  EXPECT_THAT(stored(), StartsWith("HLDTHEIRS   SOON "));
  press("x");
  // MINE was keyed and stays; the due-today text was untouched and takes the other station's SOON.
  EXPECT_EQ(screen.text_at({8, 28}, 9) + screen.text_at({10, 28}, 9), "MINE     SOON     ");

  // Another change in between, and the field changed at first stays the operator's.
  put("LATER", "NOW");
  // Refused again, as the record differs from the version last shown. The following <F9> finds no
  // further change and saves MINE together with the untouched field's newest value, NOW.
  press("<F9>");
  EXPECT_THAT(screen.row(25), HasSubstr("This record was changed by another user."));
  press("x<F9>");
  EXPECT_THAT(stored(), StartsWith("HLDMINE     NOW      WIP"));
  EXPECT_TRUE(station.ended());
}

TEST_F(ControlRecord, IsSavedByTheNextF9AfterASaveRefusedWithError71) {
  put("LATE");
  key_a_save_refused_with_error_71();
  press("<F9>");
  EXPECT_THAT(stored(), StartsWith("HLDMINE "));
  EXPECT_TRUE(station.ended());
}

TEST_F(ControlRecord, KeepsWhatWasKeyedWhenTheCodesCannotBeLookedUpForError71) {
  // This record also holds billing category 010, which gives the save a further code to look up
  // while the files are locked.
  agency.put(control_record::file, "HLDLATE     <-       WIP010" + blanks(27) + "NX");
  key_a_save_refused_with_error_71();
  press("<F9>");
  EXPECT_THAT(stored(), StartsWith("HLDMINE     <-       WIP010"));
  EXPECT_TRUE(station.ended());
}

TEST_F(ControlRecord, IsNotOfferedWhenTheModulesFilesAreAbsent) {
  // Set before the start, because the options reach the program in its handover block.
  agency.options.module_files_absent = true;
  start<ControlProgram>();
  EXPECT_THAT(screen.row(10), HasSubstr("files are not installed"));
  press("x");
  EXPECT_EQ(station.next_program(), "PRQMENU");
}

}  // namespace
}  // namespace havrel::testing
