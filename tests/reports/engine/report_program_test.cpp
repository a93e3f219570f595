/*
 * Runs a small report through the report engine and checks what reaches the printer or report
 * file, what the screen says and which program comes next. A test sets up `block` and the fakes,
 * and run() starts CodeReport with them. Hooks on the fake outputs and the screen then type keys,
 * take locks or raise errors at a chosen line, since the report is under way by then. When it
 * stops for a key, press() carries it on.
 */
#include "reports/engine/report_program.h"

#include <cerrno>

#include "reports/engine/selection_layouts.h"
#include "runtime/text.h"
#include "support/locking_program.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

using namespace std::chrono_literals;
using status_code_record::status_code;
using ::testing::Pair;

/// Lists status codes, two a page. Its selection is the last code wanted, and the device.
class CodeReport final : public ReportProgram {
 public:
  // The device is the fourth character of the selection: ZZZS writes the report file, ZZZP and a
  // bare ZZZ go to the printer.
  explicit CodeReport(Frame& frame)
      : ReportProgram(frame,
                      {.screen_title = "Codes", .device = at(4), .enlarges_handle_table = true}),
        codes_(frame.files) {}

 private:
  std::vector<DataFile*> report_files() override { return {&codes_}; }
  bool parse_report_selection(std::string_view selection) override {
    last_ = selection.substr(0, 3);
    // True only for the full range. ChoosesTheNextProgram shows the effect: once printed, ZZZ
    // leads back to the caller and BBB to KVBROPTS.
    return last_ == "ZZZ";
  }
  Verdict filter_report_record() override {
    // Gives tests a text to wait for while a record is in hand but not yet printed.
    frame().screen.print_at({12, 1}, "at " + std::string(codes_[status_code]));
    // Records come in key order, so the first code above the last one wanted ends the report. With
    // the selection "A  " that is already AAA, and nothing is printed.
    return codes_[status_code] > last_ ? Verdict::past_the_range : Verdict::selected;
  }
  void print_report_record() override {
    // The count is compared before it goes up: AAA sees 0, BBB 1 and CCC 2, so the page breaks
    // ahead of the third record.
    if (state().records_printed++ == 2) break_page();
    out().print(codes_[status_code]);
    out().advance_to_column(6);
    // This byte is é in the DOS code page, which lets the expected texts show whether the output
    // was converted.
    out().print_line("\x82");
  }
  void print_page_header() override { start_page(); }

  StatusCodeFile codes_;
  std::string last_;
};

// The same three records in two forms. The report file and a printer that is no device get é and
// plain line feeds; a device gets the DOS byte unchanged and a carriage return before each line
// feed.
constexpr std::string_view whole_report =
    "<start>\nAAA  é\nBBB  é\n<eject><start>\nCCC  é\n<end><eject>\n";
constexpr std::string_view whole_report_on_device =
    "<start>\r\nAAA  \x82\r\nBBB  \x82\r\n<eject><start>\r\nCCC  \x82\r\n<end><eject>\r\n";
constexpr std::string_view printer_message = "Check the printer.";

class ReportEngine : public ProgramTest {
 protected:
  ReportEngine() {
    for (const char* code : {"AAA", "BBB", "CCC"}) agency.put(status_code_record::file, code);
  }

  void run(const std::string& selection) {
    block.report_selection = selection;
    // A mark with no meaning to the report, by which a test can see whether the selection was
    // handed on or cleared.
    block.report_selection_extra = "extra";
    station.start<CodeReport>(block);
  }

  /// Has the key found when the record after `code` is read.
  void type_after(const std::string& code, const std::string& keys) {
    outputs.printer_is_device = true;
    // The hook outlives this call, so it copies `code` and `keys`. The keys arrive while the line
    // is being written, which is why that line itself still comes out.
    outputs.before_write = [=, this](std::string_view line) {
      if (line.starts_with(code)) screen.type_ahead(keys);
    };
  }

  /// The printer fails at the line of `code` for as long as `fault` is set.
  void fail_at(const std::string& code, ErrorNumber number) {
    fault = number;
    outputs.printer_is_device = true;
    // Copies `code` but reads `fault` through `this` at each write, so a test mends the printer in
    // mid-report by resetting it.
    outputs.before_write = [=, this](std::string_view line) {
      if (fault && line.starts_with(code)) throw ProgramError(*fault);
    };
  }

  // Taken from the agency when the fixture is built. A test that changes the agency's options
  // later has to take a new block, or the report would run with the old ones.
  HandoverBlock block = [this] {
    HandoverBlock from_caller = agency.handover();
    from_caller.caller_program = "CALLER";
    return from_caller;
  }();
  FakeOutputs& outputs = station.outputs;
  std::optional<ErrorNumber> fault;
};

TEST_F(ReportEngine, WritesTheStationsReportFile) {
  run("ZZZS");
  EXPECT_EQ(outputs.report_file, whole_report);
  EXPECT_EQ(outputs.report_file_path, agency.directory() / "REPORT.001");
  EXPECT_TRUE(outputs.closed);
  EXPECT_THAT(screen.row(1) + screen.row(2), HasSubstr("Codes"));
  // Ten letters from column 36 leave 35 columns on either side of an 80-column row.
  EXPECT_EQ(screen.text_at({10, 36}, 10), "WORKING ON");
  EXPECT_THAT(screen.row(25),
              HasSubstr("Press <F10> to suspend printing.  Press <Esc> to terminate printing."));
}

// The first run, with no one in the way, records the prompt and the final screen. In the second,
// another program takes a lock while BBB is being written and holds it for five seconds. Row 25
// must still show the prompt after 900 ms and the notice after 1100 ms, and at the end nothing may
// differ from the first run.
TEST_F(ReportEngine, SaysAfterASecondThatItWaitsForAnotherProgramAndThenGoesOnAsBefore) {
  std::string prompt;
  outputs.printer_is_device = true;
  outputs.before_write = [&](std::string_view line) {
    if (line.starts_with("CCC")) prompt = screen.row(25);
  };
  run("ZZZP");
  ASSERT_THAT(prompt, HasSubstr("Press <F10> to suspend printing."));
  const std::string screen_at_end = screen.text();

  LockingProgram other(agency, station);
  std::string after_the_wait;
  outputs.before_write = [&](std::string_view line) {
    if (line.starts_with("BBB")) other.lock(5s, {900ms, 1100ms, 4900ms});
    if (line.starts_with("CCC")) after_the_wait = screen.row(25);
  };
  run("ZZZP");
  EXPECT_THAT(other.row_25, ElementsAre(Pair(900ms, prompt), Pair(1100ms, busy_files_row),
                                        Pair(4900ms, busy_files_row)));
  EXPECT_EQ(after_the_wait, prompt);
  EXPECT_EQ(outputs.printout, whole_report_on_device);
  EXPECT_EQ(screen.text(), screen_at_end);
}

TEST_F(ReportEngine, ReportsError71WithoutTheKeysOfARunningReport) {
  LockingProgram other(agency, station);
  outputs.printer_is_device = true;
  outputs.before_write = [&](std::string_view line) {
    // Without a duration the lock stays until release(), so the report's wait has to end in an
    // error.
    if (line.starts_with("BBB")) other.lock(std::nullopt, {});
  };
  run("ZZZP");
  EXPECT_THAT(screen.text(), HasSubstr("Error 71"));
  EXPECT_THAT(screen.text(), Not(HasSubstr("<F10>")));
  other.release();
  press("x");
  EXPECT_EQ(station.next_program(), "CALLER");
}

TEST_F(ReportEngine, SaysSoWhenNothingWasPrinted) {
  run("A  ");
  // A report with no records still takes a page, which says so.
  EXPECT_EQ(outputs.printout, "<start>\n     0 RECORDS PRINTED.\n<end><eject>\n");
}

TEST_F(ReportEngine, ChoosesTheNextProgram) {
  // `started` is the program that runs next, `next_program` the one named in the block it
  // receives. They differ for ZZZS, where KVBDISPL starts first and is told to go on to KVBROPTS.
  // The selection is cleared only when the full range has been printed to its end; otherwise it is
  // handed on unchanged.
  const struct {
    std::string selection;
    bool escape;
    std::string started, next_program;
    bool cleared;
  } cases[] = {
      {"ZZZP", false, "CALLER", "CALLER", true},
      {"ZZZ", false, "CALLER", "CALLER", true},
      {"BBBP", false, "KVBROPTS", "KVBROPTS", false},
      {"ZZZS", false, "KVBDISPL", "KVBROPTS", false},
      {"BBBS", false, "KVBDISPL", "KVBROPTS", false},
      {"ZZZP", true, "KVBROPTS", "CALLER", false},
      {"ZZZS", true, "KVBROPTS", "CALLER", false},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.selection + (each.escape ? " with Esc" : ""));
    // Esc has to wait until the report is running, because keys typed earlier are dropped.
    if (each.escape) screen.when_shown("WORKING ON", [&] { screen.type_ahead("<Esc>"); });
    run(each.selection);
    const HandoverBlock handed = station.handed_over();
    EXPECT_EQ(station.next_program(), each.started);
    EXPECT_EQ(handed.next_program, each.next_program);
    EXPECT_EQ(handed.report_selection, each.cleared ? "" : each.selection);
    EXPECT_EQ(handed.report_selection_extra, each.cleared ? "" : "extra");
    EXPECT_EQ(handed.start_state, "2");
  }
}

TEST_F(ReportEngine, EscapeEndsTheReportBeforeTheRecordInHand) {
  type_after("AAA", "<Esc>");
  run("ZZZ");
  // BBB had been read when the key was found, but it is not printed. The notice takes its place
  // and the page is still ended and ejected.
  EXPECT_EQ(outputs.printout,
            "<start>\r\nAAA  \x82\r\n"
            "*****  PRINTING TERMINATED BY THE OPERATOR *****<end><eject>\r\n");
  EXPECT_TRUE(outputs.closed);
}

TEST_F(ReportEngine, AnEscapeLeftOverFromTheProgramBeforeIsDropped) {
  screen.type_ahead("<Esc>");
  run("ZZZS");
  EXPECT_EQ(outputs.report_file, whole_report);
}

TEST_F(ReportEngine, OnlyF10EndsASuspensionAndOtherStationsSaveMeanwhile) {
  type_after("AAA", "<F10>");
  run("ZZZ");
  // Neither key may end the suspension or stay behind: after <F10> the report runs to its end,
  // where a leftover Esc would have terminated it.
  press("<Esc><Enter>");
  EXPECT_THAT(screen.row(25), HasSubstr("Press <F10> to continue printing."));
  EXPECT_EQ(outputs.printout, "<start>\r\nAAA  \x82\r\n");
  // This save would be held up if the suspended report kept its files locked. It changes a record
  // already printed, so the printout stays as expected.
  agency.put(status_code_record::file, "AAAChanged");

  press("<F10>");
  EXPECT_EQ(outputs.printout, whole_report_on_device);
  EXPECT_THAT(screen.row(25), HasSubstr("to suspend"));
}

TEST_F(ReportEngine, OtherStationsSaveWhileThePrinterIsBusy) {
  outputs.printer_is_device = true;
  // Another station saves at every write, which works only if the report holds no lock while it
  // prints.
  outputs.before_write = [&](std::string_view) { agency.put(client_record::file, "ACME"); };
  run("ZZZ");
  EXPECT_EQ(outputs.printout, whole_report_on_device);
}

// Runs each test below once for every one of the three errors.
class PrinterError : public ReportEngine, public ::testing::WithParamInterface<ErrorNumber> {};
INSTANTIATE_TEST_SUITE_P(Each, PrinterError,
                         ::testing::Values(ErrorNumber::device_timeout, ErrorNumber::device_fault,
                                           ErrorNumber::out_of_paper));

TEST_P(PrinterError, EnterGoesOnWithNoLineLostOrDoubled) {
  fail_at("BBB", GetParam());
  run("ZZZ");
  // The fault is still set, so each Enter tries the line again and brings the message back. Only
  // the Enter after the reset gets BBB out, and it may appear just once.
  press("<Enter><Enter>");
  EXPECT_THAT(screen.row(25), HasSubstr(printer_message));

  fault.reset();
  press("<Enter>");
  EXPECT_EQ(outputs.printout, whole_report_on_device);
  EXPECT_THAT(screen.row(25), HasSubstr("to suspend"));
  EXPECT_EQ(station.next_program(), "CALLER");
}

// Unlike Esc in a running report, Esc at the printer message prints no notice and no end of page.
// The caller is started although CCC is not the full range, and KVBROPTS stands only in the block.
TEST_P(PrinterError, EscapeGoesBackToTheCallerWithoutAReport) {
  fail_at("BBB", GetParam());
  run("CCC");
  press("<Esc>");
  EXPECT_EQ(outputs.printout, "<start>\r\nAAA  \x82\r\n");
  EXPECT_FALSE(screen.has_shown("Error"));
  EXPECT_EQ(station.next_program(), "CALLER");
  EXPECT_EQ(station.handed_over().next_program, "KVBROPTS");
}

TEST_F(ReportEngine, ThePrinterMessageHasTheReasonAboveItCutToTheScreen) {
  // The apostrophe has no place in the DOS character set and becomes a question mark, while é does
  // and stays. A reason of 100 characters is cut to 79.
  const std::pair<std::string, std::string> cases[] = {
      {"lp: not found", "lp: not found"},
      {"lp: Café ’", "lp: Café ?"},
      {std::string(100, 'x'), std::string(79, 'x')},
  };
  for (const auto& [reason, shown] : cases) {
    bool failed = false;
    outputs.before_close = [&] {
      // exchange() returns false the first time only, so the first close fails and the one after
      // Enter succeeds.
      if (!std::exchange(failed, true)) throw ProgramError(ErrorNumber::device_fault, reason);
    };
    run("ZZZ");
    EXPECT_EQ(trim_blanks(screen.row(24)), shown);
    EXPECT_THAT(screen.row(25), HasSubstr(printer_message));
    press("<Enter>");
    EXPECT_TRUE(outputs.closed);
    EXPECT_EQ(outputs.printout, whole_report);
  }
}

TEST_F(ReportEngine, OpeningAndClosingThePrinterAreTriedAgainToo) {
  int calls = 0;
  // Both hooks count in the same `calls`. Call 1 fails to open; after Enter call 2 opens and call
  // 3 fails to close; after the second Enter call 4 closes.
  outputs.before_open = outputs.before_close = [&] {
    if (++calls % 2 == 1) throw ProgramError(ErrorNumber::device_fault);
  };
  run("ZZZ");
  press("<Enter>");
  EXPECT_FALSE(outputs.closed);
  press("<Enter>");
  EXPECT_TRUE(outputs.closed);
  EXPECT_EQ(outputs.printout, whole_report);
}

TEST_F(ReportEngine, AnEscapeTypedBeforeThePromptOrWhileThePrinterStallsIsDropped) {
  const struct {
    std::string line;
    // BBB without a stall is not among the cases, since there the Esc would rightly end the
    // report.
    bool stalls;
  } cases[] = {{"<start>", false}, {"<start>", true}, {"BBB", true}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.line + (each.stalls ? " stalling" : ""));
    outputs.printer_is_device = true;
    bool stalled = false;
    outputs.before_write = [&](std::string_view line) {
      // Acts at the first matching line only. The line is written again after Enter, and a second
      // Esc or error there would spoil the case.
      if (!line.starts_with(each.line) || std::exchange(stalled, true)) return;
      screen.type_ahead("<Esc>");
      if (each.stalls) throw ProgramError(ErrorNumber::device_timeout);
    };
    run("ZZZ");
    if (each.stalls) {
      // The message is still up, so the Esc typed during the stall was not taken as its answer.
      EXPECT_THAT(screen.row(25), HasSubstr(printer_message));
      press("<Enter>");
    }
    EXPECT_EQ(outputs.printout, whole_report_on_device);
    EXPECT_EQ(station.next_program(), "CALLER");
  }
}

TEST_F(ReportEngine, AFullDiskIsReportedOnceAndNoReportIsShown) {
  // Takes any arguments, so that one function serves both the hook with a line and the one
  // without.
  const auto disk_full = [](auto...) { throw file_error(ENOSPC, "REPORT.001", "write"); };
  outputs.before_close = disk_full;
  // In the second round writing and closing both fail, yet a single key has to lead to the caller:
  // the error at closing is not reported on top of the first.
  for (const bool at_write : {false, true}) {
    if (at_write) outputs.before_write = disk_full;
    run("ZZZS");
    EXPECT_THAT(screen.text(), HasSubstr("Error 61"));
    press(" ");
    EXPECT_EQ(station.next_program(), "CALLER");
  }
}

TEST_F(ReportEngine, AFailedReadIsNeverTakenForTheEndOfTheFile) {
  // Overwrites the database while AAA is in hand. BBB still comes out, CCC cannot be read, and the
  // printout has no end mark that would make it look complete.
  screen.when_shown("at AAA", [&] { write_file(agency.directory() / "havrel.db", "no database"); });
  run("ZZZ");
  EXPECT_THAT(screen.text(), HasSubstr("KQSTCODE"));
  press(" ");
  EXPECT_EQ(outputs.printout, "<start>\nAAA  é\nBBB  é\n");
  EXPECT_TRUE(outputs.closed);
  EXPECT_EQ(station.next_program(), "CALLER");
  EXPECT_EQ(station.handed_over().report_selection, "");
}

TEST_F(ReportEngine, RefusesAStationCodeThatLeadsOutOfTheDataDirectory) {
  agency.options.station_code = "/..";
  // The new station code reaches the report only through a new block.
  block = agency.handover();
  run("ZZZS");
  EXPECT_THAT(screen.text(), HasSubstr("Error 64"));
  EXPECT_EQ(outputs.report_file_path, "");
}

TEST_F(ReportEngine, NamesTheReportFileAfterAnyOtherStationCode) {
  // Dots and blanks are kept as they are: "..7" gives REPORT...7, still a plain file name.
  for (const std::string code : {"A-1", "..7", "   "}) {
    agency.options.station_code = code;
    block = agency.handover();
    run("ZZZS");
    EXPECT_EQ(outputs.report_file_path, agency.data_path() + "REPORT." + code);
  }
}

TEST_F(ReportEngine, NeedsAFreeFileNumber) {
  // Marks all 256 file numbers as taken.
  block.file_number_table.assign(256, 1);
  run("ZZZS");
  EXPECT_THAT(screen.text(), HasSubstr("Error 246"));
}

TEST_F(ReportEngine, LeavesInThreeStagesWhenErrorsKeepComing) {
  // One short of what the report needs for the larger handle table it asks for, so each of the
  // three runs begins with an error.
  station.process.open_file_limit = 39;
  run("ZZZ");
  EXPECT_THAT(screen.text(), HasSubstr("Error 111"));
  press(" ");
  EXPECT_EQ(station.next_program(), "CALLER");

  // Each run needs one key more than the last: the caller cannot be started, so a second key leads
  // to PRQMENU. When that is gone too, the third ends the program with a failure status.
  station.process.missing_programs = {"CALLER"};
  run("ZZZ");
  press("  ");
  EXPECT_EQ(station.next_program(), "PRQMENU");

  station.process.missing_programs = {"CALLER", "PRQMENU"};
  run("ZZZ");
  press("   ");
  EXPECT_THAT(screen.text(), HasSubstr("*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***"));
  EXPECT_EQ(screen.left_line(), "*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***");
  EXPECT_EQ(station.next_program(), "");
  EXPECT_EQ(station.exit_status(), EXIT_FAILURE);
}

}  // namespace
}  // namespace havrel::testing
