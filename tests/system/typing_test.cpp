/*
 * Drives the tasks program through a pseudo-terminal while windows are opened and closed in the
 * middle of fields, then checks the screen and the stored record. The fixture loads the master
 * files and stops at an empty task entry. Its helper types part of a field, opens a window and
 * leaves it with Esc, and the test types the rest. A second test checks how a pick list searches.
 */
#include <gmock/gmock.h>

#include <string>

#include "system/office.h"

namespace havrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

/// An operator adding a task in the tasks program, with the windows it offers at every field.
class Typing : public ::testing::Test {
 protected:
  Typing() {
    office_.load("CLIENT", "client_code,client_name\nACME,Acme Café\n");
    // Job 108 is stored as 0108 and its digits also begin 1081, so a search that ignored the
    // leading zero would land on the wrong job.
    office_.load("JOB",
                 "client_code,job_number,account_executive,job_description\n"
                 "ACME,108,KIM,Short run\nACME,1081,KIM,Web site\n");
    office_.load("EMPLOYEE", "employee_code,employee_name\nKIM,Kim Okafor\n");
    office_.load("PRDEPT",
                 "department_code,department_name,default_employee\nART,Art studio,KIM\n");
    office_.load("BILLCAT", "category_code,category_name\n10,Layout\n");
    office_.load("KQSTCODE", "status_code,status_description\nWIP,In progress\n");
    office_.type_until("A", "KQDTASK", "<F1>=Add");
    office_.type_until("<F1>", "KQDTASK", "<F9>=Completed");
  }

  bool shows_window() const {
    return terminal_.shows("<Esc>=Close") || terminal_.shows("<Esc>=Leave");
  }

  /// Types `keys`, opens a window with `opener` and leaves it with Esc.
  void around(const std::string& keys, const std::string& opener) {
    terminal_.type(keys + opener);
    terminal_.wait_until("the window of " + opener, [&] { return shows_window(); });
    terminal_.type("<Esc>");
    // Keys sent before the window has gone could reach the window instead of the field.
    terminal_.wait_until("the window of " + opener + " to close", [&] { return !shows_window(); });
  }

  // Must stay above terminal_, whose initializer calls it.
  Office office_{built_program("havrel")};
  PseudoTerminal& terminal_ = office_.open_menu(standard_screen);
};

TEST_F(Typing, GoesOnWhereItStoppedAfterEveryWindowThatHandsNothingBack) {
  around("ac", "<F1>");
  terminal_.type("m");
  terminal_.wait_until("the client half keyed", [&] {
    return terminal_.row(4).starts_with("    Client       ACM_ ") &&
           terminal_.cursor() == Position{4, 21};
  });

  terminal_.type("e<Enter>");
  around("10", "<F4>");
  terminal_.type("81<Enter>");
  around("1", "<A-C>");
  terminal_.type("0<Enter>");
  // Left puts the cursor on the 5 and Ins turns on inserting, so the 2 typed after the window
  // makes 125 only if both outlive it.
  around("15<Left><Ins>", "<A-D>");
  terminal_.type("2<Enter><Enter>");
  around("a", "<F2>");
  terminal_.type("rt<Enter><Enter>");
  around("0", "<A-D>");
  terminal_.type("1<Enter>");
  around("1", "<F1>");
  terminal_.type("5<Enter>");
  around("2", "<A-C>");
  terminal_.type("0<Enter><Enter><Enter>wip<Enter>");
  terminal_.wait_for("ACME-1081");

  EXPECT_THAT(terminal_.row(18), StartsWith("  │010   125             ART KIM  01-15-20"));
  EXPECT_THAT(office_.query("SELECT rtrim(substr(record, 1, 38) || substr(record, 49, 10)) "
                            "FROM KQMASTER"),
              ElementsAre("ACME1081010011520ARTKIM            WIP 125"));
  EXPECT_EQ(terminal_.beeps(), 0);
}

TEST_F(Typing, JumpsInAPickListToTheFirstCodeThatBeginsWithWhatWasTyped) {
  // The first three characters are typed: 108 must pass over 0108 and find 1081, and 010 must find
  // 0108.
  const std::pair<std::string, std::string> cases[] = {{"acme<Enter><F2>", "1081     Web site"},
                                                       {"<Up><F2>", "0108     Short run"}};
  for (const auto& [keys, job] : cases) {
    const std::string typed = job.substr(0, 3);
    terminal_.type(keys);
    terminal_.wait_for("Pick list");
    terminal_.type(typed);
    terminal_.wait_for("Pick list: " + typed);
    terminal_.type("<Enter>");
    terminal_.wait_until(job,
                         [&] { return terminal_.row(5).starts_with("    Job          " + job); });
  }
}

}  // namespace
}  // namespace havrel::testing
