/*
 * Tests the entry form engine with a made-up program, TrialProgram, over the task file. Its
 * two-page form mixes typed fields, defaults and time stamps, and some hooks react to marker
 * values typed into field 1, such as LOUD or STAY, so a test picks a behaviour by what it types.
 * Other hooks write what they were told on rows 20 and 21 of the screen, where the tests read it
 * back. The hooks count fields from 1, in the order of the list in two_page_form.
 */
#include "forms/entry_program.h"
#include "masterfiles/data_files.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

using enum EntryType;

FormDefinition two_page_form() {
  using namespace task_record;
  const auto field = [](const Field& record_field, EntryType type) {
    return FormField{.record_field = record_field,
                     .entry_type = type,
                     .upper_case = true,
                     .zero_fill = true,
                     .right_align = true};
  };
  std::vector<PictureLine> second_page{"Second page",
                                       "",
                                       {"___", {task_code}},
                                       "",
                                       {"__ __ __", {changed_month, changed_day, changed_year}},
                                       {"__ __", {changed_hour, changed_minute}}};
  // The next line becomes the 22nd. As a page starts on row 3, the department lands on row 24,
  // directly above the command row.
  second_page.resize(21);
  second_page.emplace_back("___", std::vector{department_code});
  FormDefinition form{"Trial",
                      {{"First page",
                        "",
                        {"____      ____", {client_code, job_number}},
                        {"__ __ __", {due_month, due_day, due_year}}},
                       second_page},
                      {
                          field(client_code, text),
                          field(job_number, number),
                          field(due_month, month),
                          field(due_day, day),
                          field(due_year, year),
                          field(task_code, text),
                          field(department_code, text),
                          field(changed_month, today_month),
                          field(changed_day, today_day),
                          field(changed_year, today_year),
                          field(changed_hour, current_hour),
                          field(changed_minute, current_minute),
                      }};
  // Indexes count from 0 here, so these are fields 5 and 6 in the hooks: the due year and the task
  // code.
  form.fields[4].default_value = today_marker;
  form.fields[5].default_value = no_default_marker;
  return form;
}

/// Uses what the real programs do not, and writes on row 20 what the engine told it.
class TrialProgram final : public EntryProgram {
 public:
  explicit TrialProgram(Frame& frame)
      : EntryProgram(frame, "TRIAL", two_page_form()), screen_(frame.screen), tasks_(frame.files) {}

  DataFile& main_file() override { return tasks_; }
  /// Another program holds the files too long, once, as the shown record is found again after a
  /// record of department BSY has been read.
  FileStatus access_main_file(FileOp function_code) override {
    // exchange stands last, so busy_met_ is set only when the other two conditions hold, and the
    // error comes once.
    if (function_code == file_op_return_to_mark && form().value(7) == "BSY" &&
        !std::exchange(busy_met_, true)) {
      throw ProgramError(ErrorNumber::file_busy);
    }
    return EntryProgram::access_main_file(function_code);
  }
  void open_program_files() override { tasks_.open(); }
  void close_program_files() override { tasks_.close(); }

  // Reject and call again both keep the cursor in the field; of the two, only reject beeps.
  HookAnswer check_field_on_add(int field) override {
    if (field != 1) return hook_accept;
    if (form().value(1) == "LOUD") return hook_reject;
    return form().value(1) == "HUSH" ? hook_call_again : hook_accept;
  }
  // Asking to be called again before the write is what brings the second call after it.
  HookAnswer check_record_before_add(WritePhase phase) override {
    log_ += phase == WritePhase::before ? "before " : "after ";
    return hook_call_again;
  }
  HookAnswer check_search_candidate() override {
    return form().value(1) == "SKIP" ? hook_reject : hook_accept;
  }
  // The second part limits the list to keys that begin with the client in field 1.
  LookupFile select_lookup_file(int) override {
    return {&job_record::file, std::string(form().value(1))};
  }

  void event_record_added() override { log_ += "added"; }
  void event_after_page_draw() override { screen_.print_at({20, 1}, log_); }
  bool event_page_change() override { return form().value(1) != "STAY"; }
  // Supplies the value of a field that takes no key, here the task code.
  EditResult event_no_input_field(int, const std::string&) override { return {"777"}; }
  std::vector<Key> program_key_list() override { return {function_key(5)}; }
  void event_program_key(int field, Key) override {
    screen_.print_at({20, 1}, "F5 in " + std::to_string(field));
  }
  // A command key can be exchanged for another: + becomes F1 and so starts an add.
  std::optional<Key> event_command_key(Key key) override {
    return key == Key{'+'} ? function_key(1) : key;
  }
  void event_before_field(int field) override {
    fields_ += std::to_string(field) + " ";
    screen_.print_at({21, 1}, fields_ + "pages " + std::to_string(pages_drawn_));
  }
  // Answering with another number sends the entry there: with JUMP it skips fields 2 to 5.
  int event_next_field_chosen(int field) override {
    return form().value(1) == "JUMP" && field == 2 ? 6 : field;
  }
  void event_before_page_draw() override { ++pages_drawn_; }

 private:
  SuiteScreen& screen_;
  TaskFile tasks_;
  std::string log_;
  std::string fields_;
  int pages_drawn_ = 0;
  bool busy_met_ = false;
};

class FormEngine : public ProgramTest {
 protected:
  std::vector<std::string> stored() { return agency.records(task_record::file); }
};

TEST_F(FormEngine, TakesARecordAcrossPagesWithDefaultsStampsAndEvents) {
  start<TrialProgram>();
  // The clock moves on after the start. The due year keeps its default of 26, while the stamps
  // show the new time, 01 02 27 03 04.
  station.clock.time = {2027, 1, 2, 3, 4};
  press("+ab<Enter>1<F5>");
  EXPECT_EQ(screen.row(20), "F5 in 2");
  press("<Enter>4<Enter>30<PgDn>");
  EXPECT_EQ(screen.row(3), "Second page");
  EXPECT_EQ(screen.cursor(), (Position{24, 1}));
  EXPECT_EQ(screen.row(24), "___");
  press("art<Enter>");

  EXPECT_THAT(stored(), ElementsAre("AB  0001777043026ART" + std::string(18, ' ') + "0102270304"));
  EXPECT_EQ(screen.row(3), "First page");
  EXPECT_EQ(screen.row(20), "before after added");
}

TEST_F(FormEngine, LetsTheProgramChooseTheNextFieldAndHearsOfEachFieldAndPage) {
  const std::tuple<const char*, const char*, Position, const char*> cases[] = {
      {"ab", "First page", {5, 11}, "1 2 pages 1"},
      // Field 6 takes its value from the program without a key, so the entry goes on to 7.
      {"JUMP", "Second page", {24, 1}, "1 6 7 pages 2"},
  };
  for (const auto& [client, page, cursor, events] : cases) {
    start<TrialProgram>();
    press(std::string("<F1>") + client + "<Enter>");
    EXPECT_EQ(screen.row(3), page) << client;
    EXPECT_EQ(screen.cursor(), cursor) << client;
    EXPECT_EQ(screen.row(21), events) << client;
  }
}

TEST_F(FormEngine, StartsAddingFromEveryKeyThatStandsForIt) {
  start<TrialProgram>();
  int code = 0;
  // A different code for each key shows which of them failed to start an add.
  for (const char* key : {"0", "<Ins>", "a", "A", "<Enter>"}) {
    press(key + ("K" + std::to_string(++code)) + "<F9><Esc>");
  }
  EXPECT_THAT(stored(), ElementsAre(StartsWith("K1"), StartsWith("K2"), StartsWith("K3"),
                                    StartsWith("K4"), StartsWith("K5")));
}

TEST_F(FormEngine, KeepsOneHintWhenHintsAreOff) {
  agency.options.hints_off = true;
  start<TrialProgram>();
  press("<Pause><Pause><Pause>");
  EXPECT_EQ(screen.row(25), "Press <Enter> to ADD a new record to this file.");
}

TEST_F(FormEngine, RefusesThePartThatCompletesAWrongDateInEitherOrder) {
  // April has 30 days. Whichever part comes second is the one refused, and as the parts trade
  // places it starts in column 4 both times; with the day first, Up goes back to mend it. The
  // stored date has the month first in either case.
  const std::tuple<DateOrder, const char*, int, const char*> cases[] = {
      {DateOrder::month_first, "4<Enter>31<Enter>", 4, "30<F9>"},
      {DateOrder::day_first, "31<Enter>4<Enter>", 4, "<Up>30<F9>"},
  };
  for (const auto& [order, wrong, column, mend] : cases) {
    agency.options.date_order = order;
    start<TrialProgram>();
    press(std::string("<F1>AB<C-E>") + wrong);
    EXPECT_EQ(screen.take_beeps(), 1);
    EXPECT_EQ(screen.cursor(), (Position{6, column}));
    press(mend);
    EXPECT_THAT(stored(), ElementsAre(StartsWith("AB         043026")));
    agency.remove(task_record::file, "AB");
  }
}

TEST_F(FormEngine, GoesOnTypingWhereItStoppedAfterAWindowThatHandsNothingBack) {
  start<TrialProgram>();
  for (const std::string window :
       {"<F1><Esc>", "<F2><Esc>", "<F4><Esc>", "<A-C><Esc>", "<A-D><Esc>"}) {
    // Two steps left put the cursor on the B, so the x typed after the window makes AXC. In the
    // later fields the window opens between two digits, and 1 and 2 must still join to 0012.
    press("<F1>abc<Left><Left>" + window);
    EXPECT_EQ(screen.text_at({5, 1}, 4), "ABC_") << window;
    EXPECT_EQ(screen.cursor(), (Position{5, 2})) << window;
    press("x<Enter>1" + window + "2<Enter>0" + window + "4<Enter>3" + window + "0<F9>");
    EXPECT_THAT(stored(), ElementsAre(StartsWith("AXC 0012   0430"))) << window;
    EXPECT_EQ(screen.take_beeps(), 0) << window;
    // Removed so that the pass for the next window can add the same key.
    agency.remove(task_record::file, "AXC 0012");
    press("<Esc>");
  }
}

TEST_F(FormEngine, DuplicatesOnlyFromARecordEnteredToTheEnd) {
  start<TrialProgram>();
  // Nothing has been added yet, so F10 has nothing to copy.
  press("<F1><F10>");
  EXPECT_EQ(screen.text_at({5, 1}, 4), "    ");
  // AB is saved and CD is given up with Esc, so the copy brings AB.
  press("<Up>ab<F9>cd<Enter><Esc><F1><F10>");
  EXPECT_EQ(screen.text_at({5, 1}, 4), "AB  ");
  EXPECT_THAT(stored(), ElementsAre(StartsWith("AB  ")));
}

TEST_F(FormEngine, LetsTheProgramRefuseAValueOrAPageChange) {
  start<TrialProgram>();
  // The four cases go on in one entry: a refusal with a tone, a call again without one, a refused
  // page change, and moves back from the first field, which have nowhere to go.
  for (const auto& [keys, beeps] : {std::pair{"<F1>LOUD<F9>", 1},
                                    {"HUSH<Enter>", 0},
                                    {"STAY<PgDn>", 0},
                                    {"OK<Up><S-Tab><PgUp>", 0}}) {
    press(keys);
    EXPECT_EQ(screen.take_beeps(), beeps) << keys;
    EXPECT_EQ(screen.cursor(), (Position{5, 1})) << keys;
  }
  press("<PgDn><PgUp>");
  EXPECT_EQ(screen.row(3), "First page");
  EXPECT_EQ(screen.cursor(), (Position{5, 1}));
}

TEST_F(FormEngine, PassesOverRefusedCandidatesAndNeverHidesAFieldUnderTheCommands) {
  agency.put(task_record::file, "SKIP0001001");
  agency.put(task_record::file, "ZETA0001001043026ART");
  start<TrialProgram>();
  press("<F4><F9>");
  EXPECT_THAT(screen.row(5), StartsWith("ZETA"));
  // From the first page PgUp goes round to the last, whose field on row 24 must stay visible above
  // the commands.
  press("<PgUp>");
  EXPECT_EQ(screen.row(24), "ART");
  EXPECT_THAT(screen.row(25), HasSubstr("Chg"));
}

TEST_F(FormEngine, WritesAChangeRefusedByError71OverNoRecordButTheOneShown) {
  agency.put(task_record::file, "ACME0001001");
  // The department BSY sets off the single error in access_main_file.
  agency.put(task_record::file, "ACME0002001043026BSY");
  start<TrialProgram>();
  press("<F4><F9><F2><Enter>5<F9>");
  EXPECT_THAT(screen.text(), HasSubstr("Error 71"));
  // The key dismisses the message, and the typed 0005 must still be in the form.
  press("x");
  EXPECT_THAT(screen.row(5), StartsWith("ACME      0005"));

  // The record that was shown goes, and the change with its old key back must not land elsewhere.
  agency.remove(task_record::file, "ACME0001001");
  // With 1 typed, the key is that of the removed record again, so there is nothing to write over,
  // and ACME0002 must stay as it was.
  press("<Enter>1<F9>");
  EXPECT_THAT(screen.row(25), HasSubstr("changed or deleted by another user"));
  EXPECT_THAT(stored(), ElementsAre("ACME0002001043026BSY"));
}

TEST_F(FormEngine, PicksFromTheMasterFileWithinTheKeyPrefix) {
  // AA and AC stand on either side of the prefix AB, and both must stay off the list.
  for (const char* key : {"AA  0009", "AB  0001", "AB  0002", "AC  0003"}) {
    agency.put(job_record::file, {{job_record::client_job, key},
                                  {job_record::job_description, std::string("job of ") + key}});
  }
  start<TrialProgram>();
  press("<F1>AB<Enter><F4>");
  EXPECT_THAT(screen.text(), HasSubstr("job of AB  0001"));
  EXPECT_THAT(screen.text(), Not(HasSubstr("job of AA")));
  EXPECT_THAT(screen.text(), Not(HasSubstr("job of AC")));
  // End stops at the last key within the prefix. Of AB  0002 only 0002 goes into the field, and
  // the entry moves on to the next one.
  press("<End><Enter>");
  EXPECT_EQ(screen.text_at({5, 11}, 4), "0002");
  EXPECT_EQ(screen.cursor(), (Position{6, 1}));
}

}  // namespace
}  // namespace havrel::testing
