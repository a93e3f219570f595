/*
 * Drives the options program, which stands between the menu and a report, and checks the selection
 * string it hands on. The `open` helpers put the report's name into a block and start the program;
 * keys then fill the form, and `selection` reads the result from the block handed over. Cases that
 * pass `station.handed_over()` back into `open` test what is remembered between runs. The last
 * case needs no station: it holds the form layouts against the help file.
 */
#include "frame/suite_programs.h"
#include "runtime/help_file.h"
#include "suite/menu/menu_entries.h"
#include "suite/options/options_form.h"
#include "suite/options/options_program.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

class Options : public ProgramTest {
 protected:
  void open(const std::string& report) { open(report, agency.handover()); }
  // Sets the program name in its own copy of the block, so a block from an earlier run can be
  // passed in as it is.
  void open(const std::string& report, HandoverBlock block) {
    block.program_name = report;
    station.start<OptionsProgram>(block);
  }
  // Opens the ticket options the way an interrupted ticket run leaves them: a selection marked by
  // a leading FF byte, and a special mode.
  void open_with_preset() {
    HandoverBlock block = agency.handover();
    block.report_selection = std::string("\xFF") + "ACME0002BOLT0005";
    block.special_mode = "special2";
    open("KQPTICK", block);
  }
  std::string selection() const { return station.handed_over().report_selection; }
};

TEST_F(Options, LeftAsTheyOpenGiveEachReportItsDefaultSelection) {
  // The selections are fixed in width, so every blank counts. For KQPTICK, four blanks and 0001
  // are the start, ZZZZ and 9999 the end, and S the output. The 031726 of KQPTKDUE is the fake
  // clock's day, 17 March 2026.
  const std::pair<const char*, const char*> reports[] = {
      {"KQPTKALL", "SYYL               ZZZ010100123199    0001ZZZZ9999S"},
      {"KQPTKDP", "SYYL      123199S"},
      {"KQPTKEM", "SYYL   ZZZ123199S"},
      {"KQPTKDUE", "SYYL031726   ZZZ      S"},
      {"KQPTKJB", "SYYN    0001ZZZZ9999S"},
      {"KQPTKCL", "SYY    ZZZZS"},
      {"KQPTKSS", "SYY/    0001ZZZZ9999S"},
      {"KQPTKHLD", "SD    0001ZZZZ9999S"},
      {"KQPSCODE", "S"},
      {"KQPTICK", "    0001ZZZZ9999S"},
      {"KQFTASK", "0001000199999999YYNS"}};
  // Both date orders must give the same strings, since the order changes only what the operator
  // sees and types.
  for (const DateOrder order : {DateOrder::month_first, DateOrder::day_first}) {
    agency.options.date_order = order;
    for (const auto& [report, expected] : reports) {
      open(report);
      // The purge asks before it starts, so F9 alone would leave it waiting.
      press(report == purge_program ? "<F9>Y" : "<F9>");
      EXPECT_EQ(station.next_program(), report);
      EXPECT_EQ(selection(), expected) << report;
    }
  }
}

TEST_F(Options, PutEveryValueInItsPlaceAlignedAsTheFilesAlignIt) {
  open("KQPTKALL");
  // Each value is shorter than its place or just fills it, which shows the alignment: 5 becomes
  // 005 and 12 becomes 0012, but 1 becomes "1  " and ab becomes "AB  ".
  press("d<Enter>n<Enter>y<Enter>d<Enter>5<Enter>20<Enter>1<Enter>art<Enter>7<Enter>jb<Enter>");
  press("2<Enter>3<Enter>25<Enter>4<Enter>5<Enter>26<Enter>");
  press("12<Enter>3<Enter>ab<Enter>44<Enter>p<Enter>");
  EXPECT_EQ(selection(), "DNYD0050201  ART007JB 02032504052600120003AB  0044P");
}

TEST_F(Options, TakeDatesDayFirstButStoreThemMonthFirst) {
  agency.options.date_order = DateOrder::day_first;
  open("KQPTKDUE");
  EXPECT_THAT(screen.text(), HasSubstr("17-03-26"));
  // Four Enters pass the letters S, Y, Y and L. Day 31 with month 4 is no date, so F9 beeps and
  // does not run; the 5 then replaces the month and makes it 31 May.
  press("<Enter><Enter><Enter><Enter>31<Enter>4<F9>");
  EXPECT_EQ(screen.take_beeps(), 1);
  press("5<F9>");
  EXPECT_EQ(selection(), "SYYL053126   ZZZ      S");
}

TEST_F(Options, DoNotRunOnARefusedLetterOrAPageKey) {
  open("KQPSCODE");
  EXPECT_THAT(screen.row(24), HasSubstr("<F9>=Run"));
  press("x<F9>");
  EXPECT_EQ(screen.take_beeps(), 1);
  // None of these keys may count as leaving the last field, which would run the report; the Enter
  // after them does.
  press("p<PgDn><PgDn><PgUp><Up>");
  ASSERT_FALSE(station.ended());
  press("<Enter>");
  EXPECT_EQ(selection(), "P");
}

TEST_F(Options, PickAJobAmongThoseOfTheClientAndFillABlankThruEnd) {
  agency.put(client_record::file, "BOLTBolt Cycles");
  for (const char* job : {"ACME0001", "BOLT0007"}) agency.put(job_record::file, job);
  open("KQPTICK");
  press("<F2>");
  EXPECT_THAT(screen.text(), HasSubstr("Bolt Cycles"));
  // Enter picks BOLT, and the job list then holds only its jobs; with ACME0001 in it, the second
  // Enter would have picked 0001. The two blanked end fields take over the values of the start.
  press("<Enter><F2><Enter> <Enter> <F9>");
  EXPECT_EQ(selection(), "BOLT0007BOLT0007S");
}

TEST_F(Options, OpenWithTheSelectionLastUsedForThatReport) {
  open("KQPTKHLD");
  press("d<Enter>c<Enter>acme<F9>");
  // Another report run in between gets its own default, not the selection of KQPTKHLD.
  open("KQPSCODE", station.handed_over());
  press("<F9>");
  EXPECT_EQ(selection(), "S");

  open("KQPTKHLD", station.handed_over());
  // Esc drops the changed letter, so the next opening still shows the D from the last run.
  press("s<Enter><Esc>");
  EXPECT_EQ(station.next_program(), "PRQMENU");
  open("KQPTKHLD", station.handed_over());
  press("<F9>");
  EXPECT_EQ(selection(), "DCACME0001ZZZZ9999S");
}

TEST_F(Options, TurnTheTicketProgramsPresetIntoASelectionForThePrinter) {
  open_with_preset();
  press("<F9>");
  EXPECT_EQ(station.next_program(), "KQPTICK");
  // The marker byte is gone, the job range is kept, and the output is P where the default would be
  // S.
  EXPECT_EQ(selection(), "ACME0002BOLT0005P");
  EXPECT_EQ(station.handed_over().special_mode, "special2");

  open_with_preset();
  // Giving up must clear both the mode and the preset, or the next program would take them for its
  // own.
  press("<Esc>");
  EXPECT_EQ(station.next_program(), "PRQMENU");
  EXPECT_EQ(station.handed_over().special_mode, "");
  EXPECT_EQ(selection(), "");
}

TEST_F(Options, StartThePurgeOnlyAfterAY) {
  open("KQFTASK");
  // Enter takes the N that is shown. In the last answer x and F9 are passed over, and only the N
  // closes the question.
  for (const char* answer : {"<Enter>", "n", "<Esc>", "x<F9>N"}) {
    press("<F9>");
    EXPECT_THAT(screen.text(), HasSubstr("Delete them? (Y/N) N"));
    press(answer);
    ASSERT_FALSE(station.ended()) << answer;
    EXPECT_THAT(screen.text(), HasSubstr("Only closed jobs"));
  }
  // Here the y is in the keyboard before the question appears, so it must not confirm a deletion
  // that the operator has not yet read about.
  screen.type_ahead("<F9>y");
  press("");
  ASSERT_FALSE(station.ended());
  press("y");
  EXPECT_EQ(station.next_program(), "KQFTASK");
}

TEST_F(Options, SayWhatThePurgeWillDelete) {
  open("KQFTASK");
  press("<F9>");
  EXPECT_THAT(screen.text(), HasSubstr("every completed job from 0001-0001 thru 9999-9999"));
  EXPECT_THAT(screen.text(), HasSubstr("its completed tasks"));
  EXPECT_THAT(screen.text(), HasSubstr("its job ticket, even if open tasks stay"));

  // The first n answers the open question; the rest fills the form. Blank end fields repeat the
  // start, so the range is ACME-0005 alone, and the two later n's lift the limits to completed
  // jobs and tasks.
  press("nacme<Enter>5<Enter> <Enter> <Enter>n<Enter>n<F9>");
  EXPECT_THAT(screen.text(), HasSubstr("every job from ACME-0005 thru ACME-0005"));
  EXPECT_THAT(screen.text(), HasSubstr("ALL its tasks"));
  EXPECT_THAT(screen.text(), HasSubstr("its job ticket"));
}

TEST_F(Options, RefuseAProgramThatIsNoReport) {
  // KQDTASK is a program that the menu starts directly, so it has no options to show.
  open("KQDTASK");
  EXPECT_THAT(screen.text(), HasSubstr("there is no such report"));
  press("<Enter>");
  EXPECT_EQ(station.next_program(), "PRQMENU");
}

TEST(OptionsHelp, CoversEveryField) {
  const HelpFile help(build_directory() / "help/KVBROPTS.HLP");
  // Goes by the menu's own entries, so a report added there is checked without a change here.
  for (const MenuEntry& entry : menu_entries) {
    if (entry.start_mode != StartMode::through_options) continue;
    const OptionsForm form = lay_out_options(report_options_of(entry.program), {});
    for (const FormField& field : form.definition.fields) {
      const HelpTopic& topic = help.about_field(field.record_field);
      EXPECT_FALSE(topic.hint.empty() || topic.text.empty()) << field.record_field.name;
    }
  }
}

}  // namespace
}  // namespace havrel::testing
