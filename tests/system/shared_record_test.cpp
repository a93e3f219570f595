/*
 * Opens one record at two stations, changes it at both, and checks that the later save is held
 * back with a message and, when repeated, stores both changes. The fixture fills the database, a
 * table gives the keys, file and fields for each form, and one loop plays the same scene on every
 * row of it. Results are read from the database through `stored` and `value_in`, while waits on
 * both screen and database keep the two stations in step.
 */
#include "runtime/text.h"
#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

/// A field that a station changes: the Enters from the first field of the change to it, its row,
/// and what it types there. With nothing to type, the station changes nothing.
struct Change {
  int enters = 0;
  int row = 0;
  Field field;
  std::string value;
};

/// One record open in a form at two stations, and the field that each of them changes.
struct SharedRecord {
  std::string program;
  /// From the program's start to the first field of the change, and that field's row.
  std::string open;
  int start_row = 0;
  const FileDefinition* file = nullptr;
  // The text that the stored record begins with. The control record is found by "HLD" because its
  // hold status stands at the front.
  std::string key;
  Change first;
  Change second;
};

class SharedRecords : public BusyAgency {
 protected:
  SharedRecords() {
    agency.at_once([&] {
      agency.put(control_record::file, {{control_record::hold_status, "HLD"},
                                        {control_record::overdue_text, "<--"},
                                        {control_record::due_today_text, "<-"},
                                        {control_record::initial_status, "NEW"},
                                        {control_record::auto_delete, "N"},
                                        {control_record::record_key, "X"}});
      agency.put(status_code_record::file, "HLDOn hold");
      agency.put(employee_record::file, "TW Tessa Whitlock");
      agency.put(job_record::file,
                 {{job_record::client_job, "ACME0001"}, {job_record::account_executive, "JD"}});
      FieldValues ticket{
          {ticket_record::client_job, "ACME0001"}, {ticket_record::due_month, "06"},
          {ticket_record::due_day, "01"},          {ticket_record::due_year, "26"},
          {ticket_record::ordered_by, "Pat"},      {ticket_record::account_executive, "JD"},
          {ticket_record::accepted_by, "Max"},     {ticket_record::ticket_status, "P"}};
      for (int k = 1; k <= ticket_record::department_notes; ++k) {
        ticket.emplace_back(ticket_record::department_note(k).flag, "N");
      }
      agency.put(ticket_record::file, ticket);
      agency.put(task_record::file, "ACME0001001040526ARTJD 040126      NEW");
    });
  }

  // Takes the first record that begins with the key, or gives an empty string if there is none.
  std::string stored(const SharedRecord& shared) {
    for (const std::string& record : agency.records(*shared.file)) {
      if (record.starts_with(shared.key)) return record;
    }
    return "";
  }

  // Stored fields are padded with blanks, which have to go before a comparison with the typed
  // text.
  static std::string value_in(const std::string& record, const Change& change) {
    return std::string(trim_trailing_blanks(change.field.in(record)));
  }
};

/// Until the cursor stands on the field's row.
void go_to(PseudoTerminal& station, const Change& change) {
  // In the control form, for example, two Enters lead from row 4 to row 8. Waiting for the row
  // shows that the count of Enters fits the form before anything is typed.
  for (int enter = 0; enter < change.enters; ++enter) station.type("<Enter>");
  station.wait_until("row " + std::to_string(change.row),
                     [&] { return station.cursor().row == change.row; });
}

TEST_F(SharedRecords, TakeTheOtherStationsChangeAlongWithTheOperatorsAfterAConflict) {
  // In the status code form both changes name the same field and the second station types nothing:
  // it saves an untouched but outdated record, and the first station's text has to survive.
  const SharedRecord forms[] = {
      {"KQDCTRL",
       "",
       4,
       &control_record::file,
       "HLD",
       {2, 8, control_record::overdue_text, "#LATE#"},
       {3, 10, control_record::due_today_text, "TODAY!"}},
      {"KQDSCODE",
       "<F4>NEW<F9><F2>",
       7,
       &status_code_record::file,
       "NEW",
       {1, 9, status_code_record::status_description, "Started"},
       {0, 7, status_code_record::status_description, ""}},
      {"KQDTICK",
       "<F4><F9><F2>",
       4,
       &ticket_record::file,
       "ACME0001",
       {5, 10, ticket_record::ordered_by, "Ann Other"},
       {6, 14, ticket_record::accepted_by, "Bo Second"}},
      {"KQDTASK",
       "<F4><F9><F2>",
       7,
       &task_record::file,
       "ACME0001001",
       {4, 12, task_record::employee_code, "TW"},
       {12, 16, task_record::status_code, "HLD"}},
  };
  for (const SharedRecord& shared : forms) {
    SCOPED_TRACE(shared.program);
    PseudoTerminal first(command(shared.program, 1));
    PseudoTerminal second(command(shared.program, 2));
    for (PseudoTerminal* station : {&first, &second}) {
      // The control form opens with its record already in change, while the others start at a menu
      // line with <F1>=Add and need the keys in `open`.
      station->wait_until("the form", [&] {
        return station->shows("<F9>=Completed") || station->shows("<F1>=Add");
      });
      station->type(shared.open);
    }
    // Keys typed ahead of the change would be dropped as the record is shown.
    for (PseudoTerminal* station : {&first, &second}) {
      station->wait_until("the change", [&] {
        return station->shows("<F9>=Completed") && station->cursor().row == shared.start_row;
      });
    }
    const std::string before = stored(shared);
    // The second station types before the first one saves, so that it holds an unsaved change to
    // the old record when the conflict comes.
    go_to(second, shared.second);
    second.type(shared.second.value);

    go_to(first, shared.first);
    first.type(shared.first.value + "<F9>");
    // Asking the database rather than the screen makes sure that the first save is in before the
    // second station tries its own.
    first.wait_until("the first save",
                     [&] { return value_in(stored(shared), shared.first) == shared.first.value; });

    second.type("<F9>");
    second.wait_for("This record was changed by another user.");
    // With nothing typed, the second field is the one that the first station has just changed, so
    // it no longer equals `before`.
    if (!shared.second.value.empty()) {
      EXPECT_EQ(value_in(stored(shared), shared.second), value_in(before, shared.second));
    }
    // This key answers the message and must not end up in the field; the exact comparison after
    // the second save would show it there.
    second.type("x");
    second.wait_for(shared.first.value);
    EXPECT_TRUE(second.shows(shared.second.value));
    EXPECT_TRUE(second.shows("<F9>=Completed"));

    second.type("<F9>");
    second.wait_until("the second save", [&] { return !second.shows("<F9>=Completed"); });
    const std::string after = stored(shared);
    EXPECT_EQ(value_in(after, shared.first), shared.first.value);
    // The ticket, for example, ends with "Ann Other" from the first station and "Bo Second" from
    // the second.
    EXPECT_EQ(value_in(after, shared.second),
              shared.second.value.empty() ? shared.first.value : shared.second.value);
  }
}

}  // namespace
}  // namespace havrel::testing
