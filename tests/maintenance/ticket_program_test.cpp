/*
 * Runs the job ticket program on scripted keystrokes and checks what it shows, what it files and
 * what it hands to the program that follows. The fixture puts clients, employees and jobs on file;
 * a test adds tickets or an estimate, starts the program through run and presses further keys.
 * Files outlast a run, so tests that run the program repeatedly rely on earlier tickets or remove
 * them. The last two tests check the help texts and the form without running the program.
 */
#include "maintenance/ticket_program.h"

#include "maintenance/ticket_form.h"
#include "runtime/help_file.h"
#include "runtime/text.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

namespace ticket = ticket_record;

class TicketEntry : public ProgramTest {
 protected:
  TicketEntry() {
    agency.options.estimating = EstimatingModule::installed;
    agency.put(client_record::file, "ACMEAcme Tools");
    agency.put(client_record::file, "BOLTBolt Bikes");
    agency.put(employee_record::file, "007Jane Bell");
    agency.put(employee_record::file, "AMFAnita Finch");
    // The jobs differ in their executive: AMF is on file, a blank leaves the choice to the
    // operator, and ZZZ belongs to no employee. BOLT0009 has another client, so a list of ACME's
    // jobs must not offer it.
    put_job("ACME0001", "AMF");
    put_job("ACME0002", "");
    put_job("ACME0003", "ZZZ");
    put_job("BOLT0009", "AMF");
  }

  void put_job(const std::string& key, const std::string& executive) {
    agency.put(job_record::file, {{job_record::client_job, key},
                                  {job_record::account_executive, executive},
                                  {job_record::job_description, "Job " + key},
                                  {job_record::client_po_number, "PO-77"},
                                  {job_record::opened_month, "01"},
                                  {job_record::opened_day, "15"},
                                  {job_record::opened_year, "26"}});
  }

  // The estimate is for ACME0001 in each test, so tickets for other jobs find none. A blank part
  // of the date makes it incomplete.
  void put_estimate(const std::string& budget, const Date& due) {
    agency.put(estimate_record::file, {{estimate_record::client_code, "ACME"},
                                       {estimate_record::job_number, "0001"},
                                       {estimate_record::estimate_budget, budget},
                                       {estimate_record::due_month, due.month},
                                       {estimate_record::due_day, due.day},
                                       {estimate_record::due_year, due.year}});
  }

  // Executive 007 is deliberately not AMF, the executive of jobs ACME0001 and BOLT0009, so that
  // the ticket's own value can be told from the job's.
  void put_ticket(const std::string& key, const std::string& accepted_by = "Max") {
    FieldValues values{{ticket::client_job, key},
                       {ticket::due_month, "06"},
                       {ticket::due_day, "01"},
                       {ticket::due_year, "26"},
                       {ticket::ordered_by, "Pat"},
                       {ticket::account_executive, "007"},
                       {ticket::accepted_by, accepted_by},
                       {ticket::client_budget, "     900"},
                       {ticket::ticket_status, "P"}};
    for (int k = 1; k <= ticket::department_notes; ++k) {
      values.emplace_back(ticket::department_note(k).flag, "N");
    }
    agency.put(ticket::file, values);
  }

  void run(std::string_view script, const std::string& special_mode = "") {
    HandoverBlock handover = agency.handover();
    handover.special_mode = special_mode;
    station.start<TicketProgram>(handover);
    press(script);
  }

  /// A field of the only ticket on file.
  std::string stored(const Field& field) {
    const std::vector<std::string> tickets = agency.records(ticket::file);
    // The expectation does not stop the test; with no ticket on file, at() throws. Only trailing
    // blanks are trimmed, so budgets compare with their leading blanks.
    EXPECT_EQ(tickets.size(), 1U);
    return std::string(trim_trailing_blanks(field.in(tickets.at(0))));
  }

  /// The rows on which the cursor stops from here to the status, for an operator who keys 1 into
  /// all but the executive.
  std::vector<int> rows_keyed() {
    std::vector<int> rows;
    // Row 18 holds the status. The limit of ten ends the loop if the cursor never gets there, so
    // the test fails with a wrong list instead of hanging. An open due date gives row 8 three
    // times, for month, day and year.
    while (screen.cursor().row != 18 && rows.size() < 10) {
      rows.push_back(screen.cursor().row);
      press(rows.back() == 12 ? "7<Enter>" : "1<Enter>");
    }
    return rows;
  }

  static constexpr std::string_view add_acme_1 = "<F1>acme<Enter>1<Enter>";
  // Page one as it is filed: key 8, due date 6, ordered by 25, executive 3, accepted by 25, budget
  // 8 and status 1 make 76.
  static constexpr Field first_page{.width = 76};
};

TEST_F(TicketEntry, DrawsItsFourPages) {
  const std::vector<std::vector<std::pair<int, std::string>>> pages{
      {{4, "     Client #          ____"},
       {8, "     Due               __/__/__"},
       {16, "     Client budget $   ________   Client P.O. #"},
       {18, "     Status (C/O/P/R)  _"},
       {21, "     (Page 1 of 4)"}},
      {{3, "Publication/Station             Issue/Dates      Close         Unit/Length"},
       {13, "______________________________  _______________  ____________  ____________"},
       {14, "Plate size  Trim size  How Print  Terms  Other"},
       {15, "__________  _________  _________  _____  __________        (Page 2 of 4)"}},
      {{6, "     # pages        ____"},
       {9, "     Inside stock   _________________________  # colors  _____"},
       {16, "     Follow up      _____________________________________________"},
       {21, "                    _____________________________________________"},
       {23, "     (Page 3 of 4)"}},
      {{9, "     _  Account Exec.  _____________________________________________"},
       {13, "        Notes          _____________________________________________"},
       {18, "                       _____________________________________________"},
       {21, "        (Page 4 of 4)"}},
  };
  start<TicketProgram>();
  EXPECT_THAT(screen.row(1), HasSubstr("Job Ticket"));
  for (const auto& rows : pages) {
    for (const auto& [row, text] : rows) EXPECT_EQ(screen.row(row), text);
    press("<PgDn>");
  }
}

TEST_F(TicketEntry, TakesOnlyTheRestOfTheRowAlsoWhereTheNextFieldIsHigherUp) {
  put_ticket("ACME0002");
  run("<F4><F9><F2><Enter><Enter><Enter><Enter><Enter><Enter>7<PgDn><C-E>");
  // A publication's line is split over two tables, four fields in row 4 and five more in row 15.
  // Ctrl-E in row 4 therefore leads down to row 15, and from there back up to row 5, where the
  // second line begins.
  EXPECT_EQ(screen.cursor(), (Position{15, 1}));
  press("<C-E>");
  EXPECT_EQ(screen.cursor(), (Position{5, 1}));
}

TEST_F(TicketEntry, StoresEveryFieldThatIsKeyed) {
  run("<F1>acme<Enter>2<Enter>4<Enter>30<Enter><Enter>Pat Lee<Enter>7<Enter><Enter>1500<Enter>"
      "p<Enter>");
  // The expected record grows along with the keys. The year passed over with Enter is filed as 26,
  // the code 7 as 007, and the empty accepted by as the executive's name.
  std::string expected =
      "ACME0002043026" + fitted("Pat Lee", 25) + "007" + fitted("Jane Bell", 25) + "    1500P";
  int serial = 0;
  // A running number padded with x to the full width makes each text unique, so swapped fields
  // would show. The first text is 29 times x, then 1.
  const auto key_texts = [&](std::initializer_list<std::size_t> widths) {
    for (const std::size_t width : widths) {
      const std::string text = right_aligned(std::to_string(++serial), width, 'x');
      press(text);
      EXPECT_THAT(screen.row(screen.cursor().row), HasSubstr(text));
      press("<Enter>");
      expected += text;
    }
  };
  const auto key = [&](const std::string& keys, const std::string& value) {
    press(keys + "<Enter>");
    expected += value;
  };

  for (int line = 0; line < 10; ++line) key_texts({30, 15, 12, 12, 10, 9, 9, 5, 10});
  key_texts({25, 25});
  key("24", "  24");
  key_texts({25, 25});
  key("4", "    4");
  key_texts({25});
  key("2", "    2");
  key_texts({25, 25, 25, 12, 25, 45, 45, 45, 45, 45, 45});
  for (int department = 0; department < 7; ++department) {
    key("y", "Y");
    key_texts({45});
  }
  key_texts({45, 45, 45, 45, 45, 45});

  // Page one takes 76 characters, page two 10 times 112, page three 521 and page four 592.
  // Checking the sum first exposes a slip in the widths above. No F9 was pressed: Enter in the
  // last field files the ticket.
  ASSERT_EQ(expected.size(), 2309U);
  EXPECT_THAT(agency.records(ticket::file), ElementsAre(expected));
  EXPECT_EQ(screen.take_beeps(), 0);

  // Nine texts go to a publication, so the lower half of the tenth holds numbers 86 to 90.
  press("<Esc><F4><F9><PgDn>");
  EXPECT_EQ(screen.row(24), "xxxxxxxx86  xxxxxxx87  xxxxxxx88  xxx89  xxxxxxxx90");
}

TEST_F(TicketEntry, ShowsWhatTheCodesStandFor) {
  put_ticket("ACME0002");
  run("<F4><F9>");
  EXPECT_EQ(screen.row(4), "     Client #          ACME  Acme Tools");
  EXPECT_EQ(screen.row(6), "     Job #             0002  Job ACME0002");
  EXPECT_EQ(screen.row(8), "     Due               06/01/26  Opened  01/15/26  Completed    /  /");
  EXPECT_EQ(screen.row(12), "     Acct. Exec.       007  Jane Bell");
  EXPECT_EQ(screen.row(16), "     Client budget $        900   Client P.O. #  PO-77");
  EXPECT_EQ(screen.row(18), "     Status (C/O/P/R)  P  PRODUCTION");

  agency.options.date_order = DateOrder::day_first;
  run("<F4><F9>");
  EXPECT_THAT(screen.row(8), HasSubstr("01/06/26  Opened  15/01/26"));
}

TEST_F(TicketEntry, ATicketWithoutItsJobShowsNothingOfTheJobBefore) {
  put_ticket("ACME0002");
  put_ticket("ACME0004");
  // F7 moves from ACME0002 to ACME0004, which has no job. The description, opening date and order
  // number left by the first job must be cleared, or they would seem to belong to the second.
  run("<F4><F9><F7>");
  EXPECT_THAT(screen.row(6), HasSubstr("0004  *** Not in Job file ***"));
  EXPECT_THAT(screen.row(8), HasSubstr("Opened    /  /    Completed"));
  EXPECT_THAT(screen.row(16), Not(HasSubstr("PO-77")));
}

TEST_F(TicketEntry, RefusesCodesThatAreNotOnFile) {
  // A refused code stays visible, filled out to its full width (9 becomes 0009), and the cursor
  // returns to the start of its field, so the next keys replace it.
  const auto expect_refused = [&](std::string_view keys, int row, const std::string& text) {
    press(keys);
    EXPECT_THAT(screen.row(row), HasSubstr(text));
    EXPECT_EQ(screen.cursor(), (Position{row, 24}));
    EXPECT_EQ(screen.take_beeps(), 1);
  };
  run("<F1>");
  expect_refused("nope<Enter>", 4, "NOPE  *** Not in file ***");
  expect_refused("acme<Enter>9<Enter>", 6, "0009  *** Not in Job file ***");
  expect_refused("2<Enter>4<Enter>1<Enter><Enter>Pat<Enter>8<Enter>", 12,
                 "008  * Not in Employee file *");
  expect_refused("7<Enter><Enter><Enter>x<Enter>", 18, "X");
}

TEST_F(TicketEntry, TheJobsExecutiveIsTakenEvenIfNotOnFile) {
  run("<F1>acme<Enter>3<Enter>4<Enter>1<Enter><Enter>Pat<Enter>");
  EXPECT_THAT(screen.row(12), HasSubstr("ZZZ  * Not in Employee file *"));
  EXPECT_EQ(screen.cursor(), (Position{14, 24}));
  // F9 files from row 14, before budget and status are reached: the budget is then blank, the
  // status C and the last department's flag N.
  press("Max<F9>");
  EXPECT_EQ(stored(first_page),
            "ACME0003040126" + fitted("Pat", 25) + "ZZZ" + fitted("Max", 25) + "        C");
  EXPECT_EQ(stored(ticket::department_note(7).flag), "N");
}

TEST_F(TicketEntry, AJobWithoutAnExecutiveTakesAnyEmployeeCodeThatIsOnFile) {
  for (const auto& [keyed, code, name] : std::vector<std::array<std::string, 3>>{
           {"AMF", "AMF", "Anita Finch"},
           {"amf", "AMF", "Anita Finch"},
           {"7", "007", "Jane Bell"},
       }) {
    run("<F1>acme<Enter>2<Enter>4<Enter>1<Enter><Enter>Pat<Enter>" + keyed + "<Enter>");
    EXPECT_EQ(screen.row(12), "     Acct. Exec.       " + code + "  " + name) << keyed;
    EXPECT_EQ(screen.take_beeps(), 0) << keyed;
    press("<F9>");
    EXPECT_EQ(stored(ticket::account_executive), code);
    EXPECT_EQ(stored(ticket::accepted_by), name);
    // The next round adds a ticket for the same job, which must not be on file yet.
    agency.remove(ticket::file, "ACME0002");
  }
}

TEST_F(TicketEntry, WhatTheEstimateSuppliesIsTakenAndCannotBeKeyed) {
  struct Case {
    bool installed;
    std::string budget;
    Date due;
    std::vector<int> rows;
    std::string stored_due, stored_budget;
  };
  // Cents are cut off: 12500.75 gives 12500 and closes row 16, while .75 leaves no dollars, so the
  // keyed 1 is filed. A date without a year is not taken, hence three stops in row 8. Without the
  // estimating module the estimate is ignored although it is on file. Row 12 is absent because the
  // job names AMF.
  for (const Case& c : std::vector<Case>{
           {true, "   12500.75", {"05", "09", "27"}, {10, 14}, "050927", "   12500"},
           {true, "        .75", {"05", "09", "27"}, {10, 14, 16}, "050927", "       1"},
           {true, "   12500.75", {"05", "09", ""}, {8, 8, 8, 10, 14}, "010101", "   12500"},
           {false, "   12500.75", {"05", "09", "27"}, {8, 8, 8, 10, 14, 16}, "010101", "       1"},
       }) {
    agency.options.estimating =
        c.installed ? EstimatingModule::installed : EstimatingModule::absent;
    put_estimate(c.budget, c.due);
    run(add_acme_1);
    EXPECT_EQ(rows_keyed(), c.rows);
    press("<F9>");
    EXPECT_EQ(stored({.offset = 8, .width = 6}), c.stored_due);
    EXPECT_EQ(stored(ticket::client_budget), c.stored_budget);
    agency.remove(ticket::file, "ACME0001");
  }
}

TEST_F(TicketEntry, AnotherJobOpensTheFieldsAgainAndKeepsTheirValues) {
  put_estimate("   12500.75", {"05", "09", "27"});
  run(add_acme_1);
  // The closed date lets Up go from row 10 straight to the job. ACME0002 has no estimate and no
  // executive: the date and budget stay as values that can be keyed over, but the executive is
  // cleared.
  press("<Up>2<Enter>");
  EXPECT_THAT(screen.row(8), HasSubstr("05/09/27"));
  EXPECT_THAT(screen.row(16), HasSubstr("12500"));
  EXPECT_EQ(screen.row(12), "     Acct. Exec.");
  EXPECT_THAT(rows_keyed(), ElementsAre(8, 8, 8, 10, 12, 14, 16));
}

TEST_F(TicketEntry, LetsEveryFieldBeSearchedForAfterATicketHasClosedSome) {
  put_ticket("BOLT0009");
  put_estimate("   12500.75", {"05", "09", "27"});
  // Ticket ACME0001 closes its date, executive and budget. The search must stop in rows 8, 12 and
  // 16 again, and on page four in instructions that no Y has opened.
  run(std::string(add_acme_1) + "Pat<F9><Esc><F4><Enter><Enter>");
  EXPECT_EQ(screen.cursor(), (Position{8, 24}));
  press("<Enter><Enter><Enter><Enter>");
  EXPECT_EQ(screen.cursor(), (Position{12, 24}));
  press("<Enter><Enter>");
  EXPECT_EQ(screen.cursor(), (Position{16, 24}));
  press("<PgDn><PgDn><PgDn><Enter>");
  EXPECT_EQ(screen.cursor(), (Position{4, 24}));

  // Month 06 finds BOLT0009, because ACME0001 was filed with the estimate's month, 05.
  press("<Esc><F4><Enter><Enter>6<F9>");
  EXPECT_THAT(screen.row(4), HasSubstr("BOLT"));
}

TEST_F(TicketEntry, AChangeTakesTheJobsAndTheEstimatesValuesAnew) {
  put_ticket("ACME0001");
  put_estimate("   12500.75", {"05", "09", "27"});
  // Nothing is keyed between F2 and F9, yet date, executive 007 and budget 900 give way to the
  // values of estimate and job. Pat, Max and status P, which neither supplies, are kept.
  run("<F4><F9><F2><F9>");
  EXPECT_EQ(stored(first_page),
            "ACME0001050927" + fitted("Pat", 25) + "AMF" + fitted("Max", 25) + "   12500P");
}

TEST_F(TicketEntry, ADepartmentsInstructionsAreOpenOnlyWhileItsFlagIsY) {
  run(add_acme_1);
  press("4<Enter>1<Enter><Enter>Pat<PgDn><PgDn><PgDn><Enter>");
  // Enter on an N goes to the next department's flag, in column 6; after a Y it goes to the
  // instructions beside it, in column 24.
  EXPECT_EQ(screen.cursor(), (Position{5, 6}));
  press("<Up>y<Enter>");
  EXPECT_EQ(screen.cursor(), (Position{4, 24}));
  press("Get quotes<Up>n<Enter>");
  EXPECT_EQ(screen.cursor(), (Position{5, 6}));
  press("<F9>");
  // Going back to N closes the instructions without erasing them. Accepted by was skipped by PgDn
  // and still received the executive's name.
  EXPECT_EQ(stored(ticket::department_note(1).instructions), "Get quotes");
  EXPECT_EQ(stored(ticket::accepted_by), "Anita Finch");
}

TEST_F(TicketEntry, AnAcceptedByThatIsOnlyShownIsNoChangeByAnotherUser) {
  put_ticket("ACME0002", "");
  run("<F4><F9>");
  EXPECT_THAT(screen.row(14), HasSubstr("Jane Bell"));
  EXPECT_EQ(stored(ticket::accepted_by), "");
  // The screen shows Jane Bell where the file has blanks. Neither this deletion nor the change
  // below may take that difference for another user's work.
  press("<F3>y");
  EXPECT_THAT(agency.keys(ticket::file), IsEmpty());

  put_ticket("ACME0002", "");
  run("<F4><F9><F2><Enter>1<F9>");
  EXPECT_THAT(agency.keys(ticket::file), ElementsAre("ACME0001"));
  EXPECT_EQ(stored(ticket::accepted_by), "Jane Bell");
  EXPECT_FALSE(screen.has_shown("another user"));
}

TEST_F(TicketEntry, PickListsOfferClientsTheClientsJobsAndEmployees) {
  run("<F1><F2><Enter><F2>");
  EXPECT_THAT(screen.text(), Not(HasSubstr("Job BOLT0009")));
  // Down reaches the second job, ACME0002. Its executive is blank, so the field is open and F4
  // lists the employees, with 007 first.
  press("<Down><Enter>4<Enter>1<Enter><Enter>Pat<Enter><F4><Enter><F9>");
  EXPECT_EQ(stored(ticket::client_job), "ACME0002");
  EXPECT_EQ(stored(ticket::account_executive), "007");
}

TEST_F(TicketEntry, HandsTheRangeOfTheTicketsAddedAndChangedToPrinting) {
  put_ticket("ACME0001");
  put_ticket("BOLT0009");
  // ACME0003 is added before ACME0001 is changed, yet the range runs from the lower key to the
  // higher. BOLT0009 is deleted and does not widen it.
  run("<F1>acme<Enter>3<Enter>4<Enter>1<Enter><Enter>Pat<Enter>Max<F9><Esc>"
      "<F4><F9><F2><F9><Esc><F4>bolt<F9><F3>y<Esc>",
      "special");
  ASSERT_THAT(agency.keys(ticket::file), ElementsAre("ACME0001", "ACME0003"));
  ASSERT_EQ(station.next_program(), "KVBROPTS");

  const HandoverBlock block = station.handed_over();
  EXPECT_EQ(block.report_selection, std::string("\xFF") + "ACME0001ACME0003");
  EXPECT_EQ(block.program_name, "KQPTICK");
  EXPECT_EQ(block.start_state, "2");
  EXPECT_EQ(block.special_mode, "special2");
  EXPECT_EQ(block.suite_options.substr(299, 2), "\x02\x05");
  EXPECT_EQ(block.next_program, "PRQMENU");
}

TEST_F(TicketEntry, PrintsOnlyIfAskedToAndSomethingWasEntered) {
  put_ticket("ACME0001");
  const std::string change = "<F4><F9><F2><F9><Esc>";
  // Printing follows only if a ticket was entered and the mode is neither blank nor special2. As
  // special2 is the mode handed on to printing, coming back with it does not print again.
  for (const auto& [mode, keys, next, mode_after] : std::vector<std::array<std::string, 4>>{
           {"X", change, "KVBROPTS", "special2"},
           {"special", "", "PRQMENU", ""},
           {"special2", change, "PRQMENU", ""},
           {"", change, "PRQMENU", ""},
       }) {
    run(keys + "<Esc>", mode);
    EXPECT_EQ(station.next_program(), next) << mode;
    EXPECT_EQ(station.handed_over().special_mode, mode_after) << mode;
  }
}

TEST(TicketHelp, HasAHintThatFitsAndATextForEveryField) {
  const HelpFile help(build_directory() / "help" / "KQDTICK.HLP");
  EXPECT_THAT(help.about_program().text, Not(IsEmpty()));
  for (const FormField& field : ticket_form().fields) {
    const HelpTopic& topic = help.about_field(field.record_field);
    EXPECT_TRUE(!topic.hint.empty() && topic.hint.size() <= 79 && !topic.text.empty())
        << field.record_field.name;
  }
}

TEST(TicketForm, NamesTheDepartmentsAsThePrintedTicketDoes) {
  const FormDefinition form = ticket_form();
  const std::vector<PictureLine>& department_page = form.pages.at(3);
  for (int k = 1; k <= ticket::department_notes; ++k) {
    const std::string_view name = ticket::department_names[k - 1];
    // Notes count from 1 and names from 0, hence k - 1. A name longer than 15 characters would
    // make the unsigned difference wrap around.
    EXPECT_EQ(department_page.at(k).text.substr(8, 15),
              std::string(name) + blanks(15 - name.size()));
  }
}

}  // namespace
}  // namespace havrel::testing
