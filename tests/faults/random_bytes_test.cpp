/*
 * Feeds noise to the programs by way of records, report selections, help files, the report file,
 * the hand-over block and CSV files. Sound input is damaged with dice, put where the program reads
 * it, and the program runs under the random operator; a CSV file goes through the launcher
 * instead. Errors outside `excusable` fail the test inside run, and some tests also compare the
 * stored records before and after.
 */
#include <sstream>

#include "faults/random_test.h"
#include "maintenance/control_program.h"
#include "maintenance/status_code_program.h"
#include "reports/lists/client_task_list.h"
#include "reports/lists/company_task_list.h"
#include "reports/lists/department_task_list.h"
#include "reports/lists/employee_task_list.h"
#include "reports/lists/hold_report.h"
#include "reports/lists/job_spreadsheet.h"
#include "reports/lists/job_task_list.h"
#include "reports/lists/status_code_list.h"
#include "reports/lists/task_due_report.h"
#include "reports/tickets/purge_program.h"
#include "reports/tickets/ticket_print_program.h"
#include "suite/display/display_program.h"
#include "suite/launcher/launcher.h"
#include "suite/options/options_form.h"
#include "suite/options/options_program.h"

namespace havrel::testing {
namespace {

class RandomBytes : public RandomTest {
 protected:
  /// Runs the report with the selection that KVBROPTS offers, with that selection damaged, and with
  /// noise.
  template <typename SomeReport>
  void report(std::string_view name) {
    const std::string offered =
        lay_out_options(report_options_of(name), {"03", "17", "26"}).default_selection.text();
    std::string overwritten = offered;
    // About one byte in six is redrawn and none moves, so the later fields keep their places.
    for (char& byte : overwritten) byte = dice.one_in(6) ? dice.bytes(1).front() : byte;

    for (const std::string& selection :
         {offered, overwritten, dice.damaged(offered, 2), dice.bytes(dice.below(60))}) {
      SCOPED_TRACE(std::string(name) + ' ' + ::testing::PrintToString(selection));
      HandoverBlock handover = agency.handover();
      handover.report_selection = selection;
      person.keys_left = 1000;
      run<SomeReport>(handover);
      // run clears this name first, and it stays empty if the operator's 1000 keys run out before
      // the program hands on to another.
      EXPECT_NE(machine.process.started, "") << "it did not come to its end";
    }
  }

  std::vector<std::vector<std::string>> all_records() {
    std::vector<std::vector<std::string>> all;
    for (const FileDefinition* file : all_data_files) all.push_back(agency.records(*file));
    return all;
  }
};

TEST_P(RandomBytes, AsRecordsAndSelectionsUpsetNoReport) {
  put_random_records();
  const auto before = all_records();
  report<CompanyTaskList>("KQPTKALL");
  report<DepartmentTaskList>("KQPTKDP");
  report<EmployeeTaskList>("KQPTKEM");
  report<ClientTaskList>("KQPTKCL");
  report<JobTaskList>("KQPTKJB");
  report<JobSpreadsheet>("KQPTKSS");
  report<TaskDueReport>("KQPTKDUE");
  report<HoldReport>("KQPTKHLD");
  report<StatusCodeList>("KQPSCODE");
  report<TicketPrintProgram>("KQPTICK");
  EXPECT_EQ(all_records(), before);

  // The purge may delete records but must not alter or add one, hence a subset instead of
  // equality.
  report<PurgeProgram>("KQFTASK");
  const auto after = all_records();
  // Both lists follow all_data_files, so the same index means the same file.
  for (std::size_t file = 0; file < after.size(); ++file) {
    EXPECT_THAT(after[file], ::testing::IsSubsetOf(before[file]));
  }
}

TEST_P(RandomBytes, InAHelpFileUpsetNoForm) {
  const std::string sound = read_file(build_directory() / "help/KQDCTRL.HLP");
  machine.process.home = agency.directory();
  std::filesystem::create_directory(agency.directory() / "help");
  person.habits = {"<F1><PgDn><End><Up>x<Enter>", "<Enter>"};
  for (int round = 0; round < 12; ++round) {
    const std::string noise = dice.bytes(dice.below(5000));
    write_file(agency.directory() / "help/KQDCTRL.HLP", dice.damaged(sound, 20));
    // Here the heading is sound, so the noise stands where a hint's text belongs.
    write_file(agency.directory() / "help/KQDSCODE.HLP", "[program status_code]\nhint:" + noise);
    person.keys_left = 50;
    run<ControlProgram>(agency.handover());
    person.keys_left = 50;
    run<StatusCodeProgram>(agency.handover());
  }
}

TEST_P(RandomBytes, InTheReportFileDoNotUpsetTheViewer) {
  HandoverBlock handover = agency.handover();
  handover.report_selection =
      lay_out_options(report_options_of("KQPTKALL"), {}).default_selection.text();
  person.keys_left = 100;
  run<CompanyTaskList>(handover);
  const std::string sound = machine.outputs.report_file;
  ASSERT_NE(sound, "");

  person.habits = {"<End>", "<PgDn>", "<Right><Right>"};
  for (int round = 0; round < 20; ++round) {
    // Even rounds damage the real report. Odd rounds write noise whose limit grows: under 30 bytes
    // in round 1, under 19 * 19 * 30 = 10830 in round 19.
    write_file(machine.outputs.report_file_path, round % 2 == 0
                                                     ? dice.damaged(sound, 30)
                                                     : dice.bytes(dice.below(round * round * 30)));
    person.keys_left = 30;
    run<DisplayProgram>(handover);
  }
}

TEST_P(RandomBytes, InTheHandOverBlockAreRefusedOrDoNoHarm) {
  // A damaged block may end in one of these; another error still fails the test.
  excusable = {ErrorNumber::bad_handover_block, ErrorNumber::not_started_in_suite,
               ErrorNumber::bad_name, ErrorNumber::file_missing, ErrorNumber::program_missing};
  HandoverBlock handover = agency.handover();
  handover.program_name = "KQPTKALL";
  // The real path is kept out of the text to be damaged and appended whole in each round.
  handover.data_path.clear();
  const std::string sound = format_handover_block(handover);
  // The directory stays whole, so that nothing is ever written outside it.
  const std::string data_path = "\ndata_path=" + agency.data_path() + '\n';
  for (int round = 0; round < 30; ++round) {
    person.keys_left = 10;
    run<StatusCodeProgram>(dice.damaged(sound, 2) + data_path);
    person.keys_left = 10;
    run<OptionsProgram>(dice.damaged(sound, 2) + data_path);
    person.keys_left = 10;
    run<StatusCodeList>(dice.damaged(sound, 2) + data_path);
  }
}

TEST_P(RandomBytes, InACsvFileAreLoadedWellFormedOrNotAtAll) {
  const std::string path = agency.directory() / "in.csv";
  for (const FileDefinition* file : all_data_files) {
    const std::string name(file->name);
    std::string sound = read_file(build_directory() / "sample" / (name + ".csv"));
    // Keeps whole lines up to the first line end at least 200 bytes past the header's. With the
    // header's at 80 and the next one found at 310, 311 bytes stay; if none is found, size() - 1
    // is the smaller and the file stays whole.
    sound.resize(std::min(sound.size() - 1, sound.find('\n', sound.find('\n') + 200)) + 1);
    for (int round = 0; round < 15; ++round) {
      const std::string csv = round == 0 ? dice.bytes(300) : dice.damaged(sound, 2);
      SCOPED_TRACE(::testing::PrintToString(csv));
      write_file(path, csv);
      // Taken in each round, since an earlier round may have loaded records.
      const std::vector<std::string> before = agency.records(*file);
      std::ostringstream out;
      std::ostringstream errors;
      if (run_launcher({"load", name, path},
                       {machine.process, machine.clock, out, errors, agency.directory()}) == 0) {
        expect_well_formed(agency, *file);
      } else {
        // A refused load must name the file and leave the stored records as they were.
        EXPECT_THAT(errors.str(), ::testing::HasSubstr(path + ':'));
        EXPECT_EQ(agency.records(*file), before);
      }
    }
  }
}

// The seed ends the test's name, so a failure under /3 can be repeated with seed 3 alone.
INSTANTIATE_TEST_SUITE_P(Seed, RandomBytes, ::testing::ValuesIn(seeds()),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace havrel::testing
