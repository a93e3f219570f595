/*
 * Runs DisplayProgram on a simulated terminal and compares the screen's rows with the report it
 * was given. A test first changes the handover block if it needs other printer strings, then calls
 * show, which writes the report and starts the program, and then presses keys and reads the
 * screen. On 24 rows the report takes rows 3 to 23, and the position line is the last row.
 */
#include "suite/display/display_program.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

class Display : public ProgramTest {
 protected:
  Display() { block.next_program = "KVBROPTS"; }

  void show(std::string_view report) {
    write_file(agency.directory() / "REPORT.001", report);
    station.start<DisplayProgram>(block);
  }

  /// Numbered lines of 131 columns.
  void show_lines(int count) {
    std::string report;
    for (int line = 1; line <= count; ++line) {
      std::string text = "line " + std::to_string(line);
      text.resize(127, '.');
      // The é takes two bytes but one column, so a line has 127 + 4 = 131 columns in 132 bytes.
      report += text + "éend\n";
    }
    show(report);
  }

  /// The first rows of the report, with "RULE" for a page rule.
  std::vector<std::string> rows(int count) const {
    std::vector<std::string> shown;
    for (int row = 3; row < 3 + count; ++row) {
      shown.push_back(screen.row(row).starts_with("────") ? "RULE" : screen.row(row));
    }
    return shown;
  }

  HandoverBlock block = agency.handover();
};

TEST_F(Display, MovesThroughTheReportAndStopsAtItsEdges) {
  show_lines(100);
  const std::pair<const char*, const char*> moves[] = {
      {"<Up><Left>", "Lines 1-21 of 100   Columns 1-80 of 131"},
      {"<Down><PgDn>", "Lines 23-43 of 100"},
      {"<End><Down><PgDn>", "Lines 80-100 of 100"},
      {"<PgUp><Up>", "Lines 58-78 of 100"},
      {"<Right><Right><Right><Right>", "Columns 52-131 of 131"}};
  for (const auto& [keys, position] : moves) {
    press(keys);
    EXPECT_THAT(screen.row(24), HasSubstr(position)) << keys;
  }
  EXPECT_EQ(screen.text_at({3, 76}, 5), ".éend");

  press("<Home><Down>");
  EXPECT_THAT(screen.row(3), StartsWith("line 2."));
  EXPECT_THAT(screen.row(23), StartsWith("line 22."));
  press("<Esc>");
  EXPECT_EQ(station.next_program(), "KVBROPTS");
}

TEST_F(Display, FillsATerminalThatGrows) {
  show_lines(100);
  press("<End><Right>");
  screen.resize({50, 140});
  press("");
  EXPECT_THAT(screen.row(49), HasSubstr("Lines 55-100 of 100   Columns 1-131 of 131"));
  EXPECT_THAT(screen.row(48), StartsWith("line 100."));
  EXPECT_EQ(screen.text_at({48, 128}, 4), "éend");
}

TEST_F(Display, ShowsEjectsAsRulesAndHidesThePrintersStrings) {
  // A line with nothing but the start string leaves an empty row, while an end string in the
  // middle of a line stays as text.
  show("<start>\none <end> of it\n<eject><start>\ntwo\nSTOPPED<end><eject>\n");
  EXPECT_THAT(rows(7), ElementsAre("", "one <end> of it", "RULE", "two", "STOPPED", "RULE", ""));

  // Byte 9B is ¢ in code page 437, so the page start has to be found in the report's UTF-8 text,
  // and across a line end.
  block.printer_eject = "\r\f";
  block.printer_page_start = "\x1B&l1O\n\x9B";
  // The literal is in two parts because \x1BE would be read as one hexadecimal escape.
  block.printer_report_end =
      "\x1B"
      "E";
  show(
      "\x1B&l1O\n¢\none\n\r\f\n\x1B"
      "E\n");
  EXPECT_THAT(rows(4), ElementsAre("", "one", "RULE", ""));

  // With one string for both, an end string followed by an eject still gives a single rule.
  block.printer_eject = block.printer_report_end = "\f";
  show("one\n\f\ntwo\n\f\f\n");
  EXPECT_THAT(rows(5), ElementsAre("one", "RULE", "two", "RULE", ""));
}

TEST_F(Display, ShowsThePurgesMarksAsRules) {
  show("one\n$$TOF\ntwo\nSTOPPED$$END\n");
  EXPECT_THAT(rows(5), ElementsAre("one", "RULE", "two", "STOPPED", "RULE"));
}

TEST_F(Display, ShowsNoControlCharacterNorBrokenText) {
  // A form feed inside a line splits it, so "d\fe" takes three rows, and a byte that is not UTF-8
  // shows as a question mark.
  show("a\x1B[2Jb\tc\x07\r\nd\fe\n\xFF\nno line end");
  EXPECT_THAT(rows(6), ElementsAre("a [2Jb c", "d", "RULE", "e", "?", "no line end"));
}

TEST_F(Display, SaysSoWhenTheReportIsEmptyOrMissing) {
  start<DisplayProgram>();
  EXPECT_THAT(screen.text(), HasSubstr("REPORT.001"));
  press("<Enter>");
  EXPECT_TRUE(station.ended());

  show("");
  press("<End><Right>");
  EXPECT_THAT(screen.row(24), HasSubstr("The report is empty."));
}

}  // namespace
}  // namespace havrel::testing
