#include <algorithm>
#include <sstream>

#include "runtime/text.h"
#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

/// Another module may store any byte in a field. A printout shows such a byte, and never obeys it.
class StoredControls : public BusyAgency {
 protected:
  StoredControls() {
    agency.put(employee_record::file, "JD Jane\033EDoe");
    agency.put(status_code_record::file, "NEWNot\r\nstarted");
    put_tasks("ACME0001", 1, false);
  }

  /// Runs the company task list to `device`, with printer strings that are controls themselves,
  /// until the report is shown or printed.
  void list_to(char device) {
    PseudoTerminal report(
        command("KQPTKALL", 1,
                "SYYS               ZZZ010100123199    0001ZZZZ9999" + std::string(1, device),
                [&](HandoverBlock& block) {
                  block.printer_page_start = "\033@";
                  block.printer_eject = "\f";
                  block.printer_report_end = "\033E";
                  block.set_suite_item("printer", printer.string());
                }));
    if (device == 'S') {
      report.wait_for("Lines 1-");
    } else {
      EXPECT_EQ(report.wait_for_exit(), 0);
    }
  }

  /// The line that names the task's employee.
  static std::string task_line(const std::string& printed) {
    std::istringstream lines(printed);
    for (std::string line; std::getline(lines, line);) {
      if (line.find("Jane") != std::string::npos) return line;
    }
    return "";
  }

  const std::filesystem::path printer = agency.directory() / "printer";
};

TEST_F(StoredControls, ShowAsPicturesInTheReportFileAndAsBlanksOnAPrinter) {
  write_file(printer, "");
  for (const auto& [device, values, line_end] :
       {std::tuple{'S', "Not♪◙started  ART  Jane←EDoe", "\n"},
        {'P', "Not  started  ART  Jane EDoe", "\r\n"}}) {
    SCOPED_TRACE(device);
    list_to(device);
    const std::string printed = read_file(device == 'S' ? report_file(1) : printer);
    EXPECT_EQ(task_line(printed) + '\n', " Artwork          ACME-0001  " + std::string(values) +
                                             "        0.00          0.00  04-05-26" + blanks(31) +
                                             line_end);
    // The printer's own strings stay as they are.
    EXPECT_TRUE(printed.starts_with("\033@" + std::string(line_end))) << printed;
    EXPECT_TRUE(printed.ends_with("\033E\f" + std::string(line_end))) << printed;
    EXPECT_EQ(std::ranges::count(printed, '\033'), 2);
    EXPECT_EQ(std::ranges::count(printed, '\r'),
              device == 'S' ? 0 : std::ranges::count(printed, '\n'));
  }
}

}  // namespace
}  // namespace havrel::testing
