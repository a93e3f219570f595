/*
 * Plays one operator's whole day in a single session, from empty files to leaving the program,
 * checking screens, printouts and database rows on the way. The steps of the day run in a fixed
 * order, because later ones rely on the records that earlier ones stored: codes before the control
 * record, tasks before lists, a completed task before the purge. Waiting for a known text after
 * the keys keeps the typing in step with the program. The same day is run at three screen sizes,
 * once from an installed copy.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "system/office.h"

namespace havrel::testing {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// These three texts tell the states of a screen apart: commands on offer, a record being keyed,
// and report options waiting to be run.
constexpr std::string_view main_commands = "<F1>=Add";
constexpr std::string_view entry_keys = "<F9>=Completed";
constexpr std::string_view option_keys = "<F9>=Run";

// A report to run from the menu, with the texts that must and must not turn up in it.
struct List {
  std::string letter;
  std::string program;
  /// How many rows of options stand above the choice of screen or printer.
  int option_rows;
  std::string title;
  std::vector<std::string> listed;
  std::vector<std::string> left_out;
};

std::string repeated(std::string_view keys, int count) {
  std::string all;
  while (count-- > 0) all += keys;
  return all;
}

// The blank before the 0 matters: without it, a report that ends in 10 RECORDS would be taken for
// an empty one.
void expect_contents(const std::string& report, const List& list) {
  EXPECT_THAT(report, AllOf(HasSubstr(list.title), Not(HasSubstr(" 0 RECORDS"))));
  for (const auto& text : list.listed) EXPECT_THAT(report, HasSubstr(text));
  for (const auto& text : list.left_out) EXPECT_THAT(report, Not(HasSubstr(text)));
}

/// One operator takes a new agency through all fifteen programs. The due dates lie in the past, so
/// that the reports do not depend on the day.
class Day {
 public:
  Day(const std::filesystem::path& launcher, Size size)
      : office_(launcher), terminal_(office_.open_menu(size)) {}

  // Not to be reordered. The purge, for one, needs the completed task, and the lists before it
  // still expect that task's job.
  void work() {
    load_master_files();
    set_up_status_codes();
    set_up_control_record();
    add_tasks();
    complete_a_task();
    enter_a_ticket();
    enter_and_print_tickets();
    print_the_remaining_tickets();
    run_all_lists();
    purge();
    go_home();
  }

 private:
  void load_master_files() {
    // ACME 11 gets no task, so that it can prove absent from the job list, and BOLT 3 is the one
    // job loaded with a completion date.
    office_.load("CLIENT", "client_code,client_name\nACME,Acme Café\nBOLT,Bolt Cycles\n");
    office_.load("JOB",
                 "client_code,job_number,account_executive,job_description,"
                 "completed_month,completed_day,completed_year\n"
                 "ACME,11,KIM,Menu cards,,,\n"
                 "ACME,12,KIM,Spring catalogue,,,\n"
                 "BOLT,3,LEE,Launch poster,2,1,20\n");
    office_.load("EMPLOYEE", "employee_code,employee_name\nKIM,Kim Okafor\nLEE,Lee Marsh\n");
    office_.load("PRDEPT",
                 "department_code,department_name,default_employee\n"
                 "ART,Art studio,KIM\nMED,Media buying,LEE\n");
    office_.load("BILLCAT", "category_code,category_name\n10,Layout\n20,Media plan\n");
  }

  void set_up_status_codes() {
    office_.type_until("F", "KQDSCODE", main_commands);
    office_.type_until("H", "KQDSCODE", "Status codes say where a task stands");
    office_.type_until("<Esc>", "KQDSCODE", main_commands);
    // Enter on the last field stores the record and opens an empty one, so one string of keys adds
    // both codes. Codes typed small are stored in capitals.
    add_records("KQDSCODE", "wip<Enter>In progress<Enter>hld<Enter>On hold<Enter>");
    back_to_menu();
    EXPECT_THAT(office_.query("SELECT rtrim(record) FROM KQSTCODE ORDER BY record"),
                ElementsAre("HLDOn hold", "WIPIn progress"));
  }

  void set_up_control_record() {
    office_.type_until("G", "KQDCTRL", entry_keys);
    // The description On hold can appear only because the status codes were stored first.
    office_.type_until("WIP<Enter>HLD<Enter>", "KQDCTRL", "On hold");
    terminal_.type("LATE<Enter>TODAY<Enter>N<Enter>10<Enter>20<F9>");
    office_.wait_for_menu();
    // The record does not follow the order of typing: HLD, typed second, comes first. The words
    // are padded to nine characters, and 10 and 20 become 010 and 020.
    EXPECT_THAT(office_.query("SELECT record FROM KQCTL"),
                ElementsAre("HLDLATE     TODAY    WIP010020" + std::string(24, ' ') + "NX"));
  }

  // The first task is saved with F9 before its status is reached and still gets WIP. Its employee
  // is left empty and comes from the department: KIM for ART, LEE for MED. The BOLT task overrides
  // that default by typing lee.
  void add_tasks() {
    office_.type_until("A", "KQDTASK", main_commands);
    // The second task keeps the client and job of the first.
    add_records("KQDTASK",
                "acme<Enter>12<Enter>10<Enter>8<Enter>900<Enter>art<Enter><Enter>"
                "1<Enter>15<Enter>20<F9>"
                "20<Enter><Enter><Enter>med<Enter><Enter>"
                "1<Enter>20<Enter>20<Enter><Enter><Enter>hld<Enter>");
    // Added in a round of its own, so that entry starts again at the client instead of keeping
    // ACME 12.
    add_records("KQDTASK",
                "bolt<Enter>3<Enter>10<Enter>4<Enter>350<Enter>art<Enter>lee<Enter>"
                "1<Enter>10<Enter>20<F9>");
  }

  void complete_a_task() {
    office_.type_until("<F4>bolt<Enter>3<F9>", "KQDTASK", "Launch poster");
    terminal_.wait_for("<F10>=window");
    office_.type_until("<F2>", "KQDTASK", entry_keys);
    // Six moves pass the fields before the completion date; the date typed is January 9, 1920 or
    // 2020 alike on file, as 010920.
    office_.type_until(repeated("<C-E>", 6) + "<Enter>1<Enter>9<Enter>20<F9>", "KQDTASK",
                       "01-09-20");
    // The date is on the screen while it is still being typed, so the end of the entry keys is
    // what shows that the task was saved.
    terminal_.wait_until("the task to be saved", [&] { return !terminal_.shows(entry_keys); });
    terminal_.type("<Esc>");
    terminal_.wait_until("the main commands", [&] { return !terminal_.shows("Launch poster"); });
    back_to_menu();
    // Completing the task also cleared its status: three blanks follow 010920 where the other
    // tasks have WIP or HLD.
    EXPECT_THAT(tasks(), ElementsAre(open_task, held_task, completed_task));
  }

  void enter_a_ticket() {
    office_.type_until("B", "KQDTICK", main_commands);
    add_records("KQDTICK", ticket("acme<Enter>11", "Zoë Hart"));
    back_to_menu();
  }

  // Leaving this entry leads to printing instead of the menu, with the range already set to the
  // tickets just entered. BOLT is typed first, yet the range runs in key order from ACME-0012 to
  // BOLT-0003, which leaves out ACME-0011 from the step before.
  void enter_and_print_tickets() {
    office_.type_until("C", "KQDTICK", main_commands);
    add_records("KQDTICK",
                ticket("bolt<Enter>3", "Raj Patel") + ticket("acme<Enter>12", "Ann Roy"));
    office_.type_until("<Esc>", "KVBROPTS", "ACME-0012  thru BOLT-0003");
    office_.type_until("<F9>", "KQPTICK", "Delete printed ticket ACME-0012 ?");
    // The y deletes the ticket for ACME-0012. The next question is answered with Enter alone,
    // which keeps BOLT-0003.
    office_.type_until("y<Enter>", "KQPTICK", "Delete printed ticket BOLT-0003 ?");
    office_.type_until("<Enter>", "KVBROPTS", option_keys);
    back_to_menu();
    EXPECT_THAT(office_.take_printout(),
                AllOf(HasSubstr("Ann Roy"), HasSubstr("Spring catalogue"), HasSubstr("Media plan"),
                      HasSubstr("Raj Patel"), Not(HasSubstr("Zoë Hart"))));
    EXPECT_THAT(tickets(), ElementsAre("ACME0011", "BOLT0003"));
  }

  /// From the menu, nothing is asked and nothing deleted.
  void print_the_remaining_tickets() {
    office_.type_until("D", "KVBROPTS", option_keys);
    // The range starts at ACME job 1 and its upper end is left as offered. S sends the report to
    // the screen, where ACME-0011 comes first.
    office_.type_until("acme<Enter>1<Enter><Enter><Enter>S<F9>", "KVBDISPL", "Zoë Hart");
    office_.type_until("<Esc>", "KVBROPTS", option_keys);
    back_to_menu();
    EXPECT_THAT(office_.report_file(), AllOf(HasSubstr("Raj Patel"), Not(HasSubstr("Ann Roy"))));
    EXPECT_THAT(tickets(), ElementsAre("ACME0011", "BOLT0003"));
  }

  void run_all_lists() {
    // Several expectations follow from earlier steps: LATE is the word set in the control record,
    // Menu cards has no task to list, and Layout is not on hold. Two reports share the title JOB
    // TASK LIST, so the second is told by its dates.
    const std::vector<List> lists{
        {"H", "KQPTKALL", 9, "COMPANY TASK LIST", {"Layout", "Media plan", "LATE"}, {}},
        {"I", "KQPTKDP", 6, "DEPARTMENT TASK LIST", {"Art studio", "Media buying"}, {}},
        {"J", "KQPTKEM", 6, "EMPLOYEE TASK LIST", {"Kim Okafor", "Lee Marsh"}, {}},
        {"K", "KQPTKCL", 4, "CLIENT TASK LIST", {"Acme Café", "Bolt Cycles"}, {}},
        {"L", "KQPTKJB", 5, "JOB TASK LIST", {"Spring catalogue", "Launch poster"}, {"Menu cards"}},
        {"M", "KQPTKSS", 5, "JOB TASK LIST", {"01/15", "01/20"}, {}},
        {"N", "KQPTKDUE", 7, "TASK DUE REPORT", {"Layout", "Media plan"}, {}},
        {"O", "KQPTKHLD", 3, "TASKS ON HOLD REPORT", {"Media plan"}, {"Layout"}},
        {"P", "KQPSCODE", 0, "STATUS CODE LIST", {"In progress", "On hold"}, {}},
    };
    for (const List& list : lists) {
      SCOPED_TRACE(list.program);
      office_.type_until(list.letter, "KVBROPTS", option_keys);
      // Run as offered, the report goes to the screen; its Esc returns to the options, not to the
      // menu.
      office_.type_until("<F9>", "KVBDISPL", list.title);
      expect_contents(office_.report_file(), list);

      office_.type_until("<Esc>", "KVBROPTS", option_keys);
      // Moves past the options to the choice of output and sends the same report to the printer,
      // which ends at the menu. A wrong option_rows would put the P in another field.
      terminal_.type(repeated("<C-E>", list.option_rows) + "P<F9>");
      office_.wait_for_menu();
      expect_contents(office_.take_printout(), list);
    }
  }

  // The range from ACME 1 to ZZZZ 9999 spans all the jobs, so it is the state of the records, not
  // the range, that spares ACME-0012.
  void purge() {
    office_.type_until("E", "KVBROPTS", option_keys);
    office_.type_until("acme<Enter>1<Enter>zzzz<Enter>9999<Enter><Enter><Enter><Enter>P<F9>",
                       "KVBROPTS", "Delete them?");
    terminal_.type("Y");
    office_.wait_for_menu();
    EXPECT_THAT(office_.take_printout(),
                AllOf(HasSubstr("BOLT-0003    010    ART    LEE         4        350   01-10-20"),
                      Not(HasSubstr("ACME-0012"))));
  }

  // The purge has taken the completed BOLT task and also the BOLT ticket, while the ACME records
  // are untouched. The count of beeps covers the whole session, so a single refused key anywhere
  // in the day fails here.
  void go_home() {
    terminal_.type("<Esc>");
    EXPECT_EQ(terminal_.wait_for_exit(), 0);
    EXPECT_TRUE(terminal_.is_put_back());
    EXPECT_EQ(terminal_.beeps(), 0);
    EXPECT_THAT(tasks(), ElementsAre(open_task, held_task));
    EXPECT_THAT(tickets(), ElementsAre("ACME0011"));
    EXPECT_THAT(office_.query("PRAGMA integrity_check"), ElementsAre("ok"));
  }

  // The closing Esc drops the empty record that entry opens after the last one is stored. Both
  // conditions are needed at the end, so that a screen caught halfway through its change does not
  // pass.
  void add_records(const std::string& program, const std::string& keys) {
    office_.type_until("<F1>", program, entry_keys);
    terminal_.type(keys + "<Esc>");
    terminal_.wait_until("adding to end", [&] {
      return terminal_.shows(main_commands) && !terminal_.shows(entry_keys);
    });
  }

  void back_to_menu() {
    terminal_.type("<Esc>");
    office_.wait_for_menu();
  }

  // The date is the same for all tickets, March 1; client_job carries the Enter between its two
  // parts but not the one after them.
  static std::string ticket(const std::string& client_job, const std::string& ordered_by) {
    return client_job + "<Enter>3<Enter>1<Enter>20<Enter>" + ordered_by + "<F9>";
  }

  /// Without the time of their last change.
  std::vector<std::string> tasks() const {
    // Leaves out characters 39 to 48. What remains is client and job (8), task (3), due date (6),
    // department (3), employee (9), completion date (6), status (3) and two numbers of 4 and 6
    // characters.
    return office_.query(
        "SELECT substr(record, 1, 38) || substr(record, 49, 10) FROM KQMASTER ORDER BY record");
  }

  std::vector<std::string> tickets() const {
    return office_.query("SELECT substr(record, 1, 8) FROM KQICK ORDER BY record");
  }

  static constexpr const char* open_task = "ACME0012010011520ARTKIM            WIP   8   900";
  // The numbers were skipped in entry and are stored as ten blanks, not as zeros.
  static constexpr const char* held_task = "ACME0012020012020MEDLEE            HLD          ";
  static constexpr const char* completed_task = "BOLT0003010011020ARTLEE      010920      4   350";

  // Declared before terminal_, which the constructor initializes from it.
  Office office_;
  PseudoTerminal& terminal_;
};

TEST(WorkingDay, PassesOnTheStandardScreen) {
  Day(built_program("havrel"), standard_screen).work();
}

// Rows come first, then columns.
TEST(WorkingDay, PassesOnATerminalOf24Rows) { Day(built_program("havrel"), {24, 80}).work(); }

TEST(WorkingDay, PassesFromAnInstalledCopy) {
  // The prefix outlives the Day below, so the installed files stay in place until the program has
  // ended.
  const TemporaryDirectory prefix;
  output_of({HAVREL_CMAKE, "--install", HAVREL_BUILD_DIR, "--prefix", prefix.path()});
  Day(prefix.path() / "bin" / "havrel", {40, 132}).work();
}

}  // namespace
}  // namespace havrel::testing
