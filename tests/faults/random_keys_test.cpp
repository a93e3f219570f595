/*
 * Lets a random operator loose on the entry forms, the options and the menu. For a shared file, a
 * callback plays a second station that changes the same records between two keys, and the records
 * are checked when the operator is seen to have saved something. The last two tests look instead
 * at which program is started and what is handed to it.
 */
#include "faults/random_test.h"
#include "maintenance/control_program.h"
#include "maintenance/status_code_program.h"
#include "maintenance/ticket_program.h"
#include "runtime/text.h"
#include "suite/menu/menu_entries.h"
#include "suite/menu/menu_program.h"
#include "suite/options/options_program.h"
#include "suite/options/report_options.h"
#include "tasks/task_program.h"

namespace havrel::testing {
namespace {

class RandomKeys : public RandomTest {
 protected:
  RandomKeys() {
    // clang-format off
    person.habits = {"<F1>", "<F2>", "<F9>", "<F9>", "<F3>Y", "<A-F3>Y", "<Esc><Esc>",
                     "<F4><F9>", "<Esc><Esc><F4><F9><F7><F2>", "<Esc><Esc><F4><F9><F2>2<F9>",
                     "1<Enter>", "2<Enter>", "31<Enter>", "y<Enter>", "<Enter><Enter><Enter>",
                     "<F2><Down><Enter>", "<F2><PgDn>2<F9>", "<A-C>1/3<Enter>"};
    // clang-format on
  }

  /// The program is started again whenever the operator leaves it.
  template <typename SomeProgram>
  void work(int keys) {
    // The count carries on from run to run, and a failure ends the loop instead of being repeated.
    for (person.keys_left = keys; person.keys_left > 0 && !HasFailure();) {
      run<SomeProgram>(agency.handover());
    }
  }

  /// While the operator works on `file`, another station deletes its records, brings them back,
  /// and changes their `field`.
  template <typename SomeProgram>
  void work_on_shared(const FileDefinition& file, const Field& field, int keys) {
    const std::vector<std::string> originals = agency.records(file);
    std::vector<std::string> last_seen = originals;
    int saves_seen = 0;
    // The callback refers to locals of this function, so no program may run after it returns
    // unless the callback is replaced.
    person.meanwhile = [&] {
      // last_seen already holds this station's own changes, so a difference comes from the
      // operator's program.
      if (const std::vector<std::string> now = agency.records(file); now != last_seen) {
        ++saves_seen;
        expect_well_formed(agency, file);
      }
      Record record(file.record_length);
      record.assign(dice.pick(originals));
      record.set(field, std::to_string(1000 + dice.below(9000)));
      agency.put(file, record.text());
      // Put and then removed, the record is gone for the operator; in about two cases out of three
      // it stays, with a changed field.
      if (dice.one_in(3)) agency.remove(file, file.key_paths[0].key_of(record.text()));
      last_seen = agency.records(file);
    };
    // A second and third shift run only while no save was seen. A save after the last callback is
    // not counted, but the check below still covers its record.
    for (int shift = 0; shift < 3 && saves_seen == 0; ++shift) work<SomeProgram>(keys);
    expect_well_formed(agency, file);
    EXPECT_GT(saves_seen, 0) << "the keys never got as far as a save";
  }
};

TEST_P(RandomKeys, LeaveTheStatusCodesWellFormed) {
  work_on_shared<StatusCodeProgram>(status_code_record::file,
                                    status_code_record::status_description, 2500);
}

TEST_P(RandomKeys, LeaveTheControlRecordWellFormed) {
  work_on_shared<ControlProgram>(control_record::file, control_record::overdue_text, 2500);
}

TEST_P(RandomKeys, LeaveTheTicketsWellFormed) {
  // 12 is a valid day and a valid month, so the script suits either order of dates.
  person.habits.emplace_back(
      "<Esc><Esc><F1>1<Enter>2<Enter>12<Enter>12<Enter>26<Enter>Di<Enter><F9>");
  work_on_shared<TicketProgram>(ticket_record::file, ticket_record::ordered_by, 2500);
}

TEST_P(RandomKeys, LeaveTheTasksWellFormed) {
  // A task can vanish under the form, because the other station removes records.
  excusable = {ErrorNumber::record_gone};
  person.habits.emplace_back(
      "<Esc><Esc><F1>1<Enter>2<Enter>9<Enter>12<Enter>12<Enter>26<Enter>art<Enter><F9>");
  work_on_shared<TaskProgram>(task_record::file, task_record::estimated_hours, 2500);
}

TEST_P(RandomKeys, UpsetNoFormOverRecordsOfRandomBytes) {
  // Well-formed records are not asked for here, since the noise stays on file; what counts is that
  // no error reaches the trap.
  put_random_records();
  work<StatusCodeProgram>(200);
  work<ControlProgram>(200);
  work<TicketProgram>(400);
  work<TaskProgram>(800);
}

TEST_P(RandomKeys, StartOnlyTheChosenReportAndWithAWholeSelection) {
  int reports_started = 0;
  for (const MenuEntry& entry : menu_entries) {
    if (entry.start_mode != StartMode::through_options) continue;
    const Field device = report_options_of(entry.program).device;
    HandoverBlock handover = agency.handover();
    handover.program_name = entry.program;
    for (person.keys_left = 150; person.keys_left > 0;) {
      run<OptionsProgram>(handover);
      if (machine.process.started != entry.program) {
        EXPECT_THAT(machine.process.started, ::testing::AnyOf("", "PRQMENU"));
        continue;
      }
      ++reports_started;
      // The block handed on feeds the next run, so later runs begin with a selection already made.
      handover = parse_handover_block(machine.process.handover_out);
      // The device is the last byte, so an offset of 20 would call for a selection of 21 bytes.
      EXPECT_EQ(handover.report_selection.size(), device.offset + 1);
      EXPECT_THAT(device.in(handover.report_selection), ::testing::AnyOf("S", "P"));
    }
  }
  EXPECT_GT(reports_started, 0);
}

TEST_P(RandomKeys, StartOnlyProgramsOfTheMenu) {
  for (person.keys_left = 300; person.keys_left > 0;) {
    run<MenuProgram>(agency.handover());
    if (machine.process.started.empty()) continue;
    const std::string chosen = parse_handover_block(machine.process.handover_out).program_name;
    EXPECT_NE(plain_name_of(chosen), chosen);
    // A program may be started by way of KVBROPTS, while the block names the one chosen.
    EXPECT_THAT(machine.process.started, ::testing::AnyOf(chosen, "KVBROPTS"));
  }
}

INSTANTIATE_TEST_SUITE_P(Seed, RandomKeys, ::testing::ValuesIn(seeds()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace havrel::testing
