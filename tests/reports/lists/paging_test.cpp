/*
 * Checks where the reports break their pages and what each page repeats. The tests store just
 * enough tasks or jobs to fill a page or to pass its limit by one, then cut the printout at its
 * ejects and count a text that stands for one entry, such as a due date or a job description. The
 * limits are therefore written as numbers of entries, and a change to a report's headings or
 * footings moves them. The last two tests press Escape in the middle of a run and check how much
 * is still printed.
 */
#include "reports/lists/list_test.h"

namespace havrel::testing {
namespace {

using ::testing::EndsWith;

const std::string all_jobs = "    0001ZZZZ9999";
const std::string terminated = "*****  PRINTING TERMINATED BY THE OPERATOR *****";

// The parts of a split are one more than its separators, so this counts matches that do not
// overlap.
std::size_t count(std::string_view what, std::string_view text) {
  return split(text, what).size() - 1;
}

class ListPaging : public ListTest {
 protected:
  /// Held tasks that are due on 16 March.
  void put_tasks(const std::string& job, int how_many) {
    agency.at_once([&] {
      for (int i = 0; i < how_many; ++i) {
        // Keys start at 100 on every call, so a second call for the same job writes the same keys
        // again: 42 tasks and then 43 leave 43, not 85. More than 900 would make the key too long.
        put_task({.key = job + std::to_string(100 + i), .status = "HLD"});
      }
    });
  }

  void put_jobs_with_a_task(int how_many) {
    agency.at_once([&] {
      for (int i = 0; i < how_many; ++i) {
        // Numbering from 1000 keeps these jobs apart from ACME0001 and ACME0002, which the fixture
        // has already stored.
        const std::string job = "ACME" + std::to_string(1000 + i);
        put_job(job, "Leaflet");
        put_task({job + "100"});
      }
    });
  }

  std::vector<std::string> pages(Report report, const std::string& selection) {
    std::vector<std::string> all = split(print(report, selection), "<eject>");
    // What follows the last eject is only the end of a line, not a page. The final page keeps its
    // "<end>".
    all.pop_back();
    return all;
  }
};

TEST_F(ListPaging, EachListFillsItsPageByItsOwnRule) {
  // 55 is more than the largest page below, 51, so each report needs a second page. The tasks are
  // on hold because the hold report would not list them otherwise.
  put_tasks("ACME0001", 55);
  struct Case {
    Report report;
    std::string selection;
    std::size_t on_first_page;
  };
  for (const auto& [report, selection, on_first_page] :
       std::vector<Case>{{company_list, "SYYL" + whole_company, 45},
                         {company_list, "SYYD" + whole_company, 23},
                         {company_list, "DYYD" + whole_company, 15},
                         {hold_report, "SJ" + all_jobs, 51},
                         {hold_report, "DJ" + all_jobs, 25},
                         {department_list, "SYYL      123199", 46},
                         {department_list, "SYYD      123199", 23},
                         {employee_list, "SYYL   ZZZ123199", 46},
                         {employee_list, "SYY    ZZZ123199", 47},
                         {due_report, "SYYL123199   ZZZ      ", 45},
                         {job_list, "SYYN" + all_jobs, 47},
                         {job_list, "DYYN" + all_jobs, 23},
                         {client_list, "SYY    ZZZZ", 50},
                         {client_list, "DYY    ZZZZ", 25}}) {
    SCOPED_TRACE(selection);
    const std::vector<std::string> printed = pages(report, selection);
    ASSERT_GE(printed.size(), 2U);
    // All tasks share one due date, so counting it counts tasks. The selections hold other dates,
    // and a range repeated in a heading adds nothing.
    EXPECT_EQ(count("03-16-26", printed[0]), on_first_page);
    // The whole printout still has 55, so no task is lost or printed twice at a page break.
    EXPECT_EQ(count("03-16-26", station.outputs.printout), 55U);
    EXPECT_THAT(printed[1], StartsWith("<start>\n"));
    EXPECT_THAT(printed[1], HasSubstr("Page    2\n"));
  }
}

TEST_F(ListPaging, FiftyOneStatusCodesFillAPage) {
  // With HLD and WIP from the fixture there are 52 codes. Digits sort before letters, so 100 to
  // 149 and HLD make the 51 of the first page and WIP is left for the second.
  agency.at_once([this] {
    for (int i = 100; i < 150; ++i) agency.put(status_code_record::file, std::to_string(i));
  });
  const std::vector<std::string> printed = pages(code_list, "");
  ASSERT_EQ(printed.size(), 2U);
  EXPECT_THAT(printed[0], HasSubstr("HLD"));
  EXPECT_THAT(printed[1], HasSubstr("WIP"));
}

TEST_F(ListPaging, EachPageListsItsOwnJobs) {
  put_jobs_with_a_task(23);
  // A second task for the last job is the 24th in all. It falls on page two, so ACME-1022 has a
  // task on both pages and must be in the job list of both.
  put_task({"ACME1022200"});
  const std::vector<std::string> printed = pages(company_list, "SYYL" + whole_company);
  ASSERT_EQ(printed.size(), 2U);
  EXPECT_EQ(count("Leaflet", printed[0]), 23U);
  EXPECT_EQ(count("Leaflet", printed[1]), 1U);
  for (const std::string& page : printed) {
    EXPECT_THAT(page, HasSubstr("\n ACME-1022  Acme"));
    // Both pages have the same number of lines, although the second holds a single task.
    EXPECT_EQ(count("\n", page), 58U);
  }
}

TEST_F(ListPaging, TotalsThatDoNotFitFollowTheJobListOnANewPage) {
  // 42 tasks leave room for the job list and the totals. One more still fits with the job list,
  // but the totals move to a page of their own.
  put_tasks("ACME0001", 42);
  EXPECT_EQ(pages(company_list, "SYYL" + whole_company).size(), 1U);

  put_tasks("ACME0001", 43);
  const std::vector<std::string> printed = pages(company_list, "SYYL" + whole_company);
  ASSERT_EQ(printed.size(), 2U);
  EXPECT_THAT(printed[0], HasSubstr("Spring catalogue"));
  EXPECT_THAT(printed[1], HasSubstr("Total estimates"));
  EXPECT_THAT(printed[1], EndsWith("-----\n<end>"));
}

TEST_F(ListPaging, TotalsTooWideForTheirFieldsAreExact) {
  agency.at_once([this] {
    // 101 tasks, from 100 to 200: 101 x 9,999 is 1,009,899 hours and 101 x 999,999 is 100,999,899
    // dollars.
    for (int i = 100; i < 201; ++i) {
      put_task({.key = "ACME0001" + std::to_string(i), .hours = "9999", .amount = "999999"});
    }
  });
  EXPECT_THAT(print(company_list, "SYYD" + whole_company),
              HasSubstr(" Total estimates  1,009,899.00 hrs.     $100,999,899.00\n"));
}

TEST_F(ListPaging, AGroupRepeatsItsTitleAndTheNextStartsAtPageOne) {
  put_tasks("ACME0001", 55);
  // This task differs from the others in department, employee and client, so it opens a new group
  // in all three reports. The 55 before it take two pages and it gets the third.
  put_task({.key = "BOLT0001100", .department = "CPY", .employee = "020"});
  for (const auto& [report, selection, title] :
       {std::tuple{department_list, "SYYL      123199", "(for ART  "},
        {employee_list, "SYYL   ZZZ123199", "(for 012  "},
        {client_list, "SYY    ZZZZ", "(for ACME  "}}) {
    const std::vector<std::string> printed = pages(report, selection);
    ASSERT_EQ(printed.size(), 3U);
    EXPECT_THAT(printed[1], HasSubstr(title));
    EXPECT_THAT(printed[1], Not(HasSubstr("BOLT")));
    EXPECT_THAT(printed[2], HasSubstr("Page    1\n"));
    EXPECT_THAT(printed[2], Not(HasSubstr("ACME")));
  }
}

TEST_F(ListPaging, AJobHeadingIsNeverAloneAtTheFootNorTwiceOnAPage) {
  // Draws each page as one letter per job heading, A for ACME and B for BOLT. A heading printed
  // twice on a page would show as "AA".
  const auto headings = [this](const std::string& options) {
    std::vector<std::string> by_page;
    for (const std::string& page : pages(job_list, options + all_jobs)) {
      by_page.push_back(std::string(count("(for ACME", page), 'A') +
                        std::string(count("(for BOLT", page), 'B'));
    }
    return by_page;
  };
  put_tasks("BOLT0001", 1);
  put_tasks("ACME0001", 42);
  EXPECT_THAT(headings("SYYN"), ElementsAre("AB"));
  // With Y as the fourth option each job starts a page, even where both would fit on one.
  EXPECT_THAT(headings("SYYY"), ElementsAre("A", "B"));
  // With 43 tasks the BOLT heading and its task no longer both fit, so they move on together.
  put_tasks("ACME0001", 43);
  EXPECT_THAT(headings("SYYN"), ElementsAre("A", "B"));
  // A page takes 47 tasks, so the 48th runs over. Page two repeats the ACME heading for it and
  // still has room for BOLT.
  put_tasks("ACME0001", 48);
  EXPECT_THAT(headings("SYYN"), ElementsAre("A", "AB"));
}

TEST_F(ListPaging, TheSpreadsheetRepeatsTheClientAndTheLegendOnEachPage) {
  put_jobs_with_a_task(55);
  // The legend of billing categories, asked for by the second option, costs five jobs a page: 52
  // become 47.
  for (const auto& [options, on_first_page] :
       {std::pair{"SNN/", 52U}, {"SYN/", 47U}, {"DNN/", 25U}}) {
    const std::vector<std::string> printed =
        pages(spreadsheet, options + std::string("ACME1000ACME9999"));
    ASSERT_GE(printed.size(), 2U);
    EXPECT_EQ(count("Leaflet", printed[0]), on_first_page) << options;
    EXPECT_EQ(count("Leaflet", station.outputs.printout), 55U);
    for (const std::string& page : printed) {
      EXPECT_EQ(count("\n ACME Acme", page), 1U);
      EXPECT_EQ(count("200=Copy", page), options[1] == 'Y' ? 1U : 0U);
    }
  }
}

TEST_F(ListPaging, EscapeEndsATaskListAfterItsTotalsAndJobList) {
  put_five_tasks();
  // This is the held task, the second in due order, so the key arrives with three tasks still to
  // come.
  screen.when_shown("200  BOLT-0001", [this] { screen.type_ahead("<Esc>"); });
  const std::string text = print(company_list, "SYYL" + whole_company);
  // Only the completed and the held task are counted: 9,999 + 3 hours and 999,999 + 40 dollars.
  EXPECT_THAT(text, HasSubstr("10,002.00 hrs.     $ 1,000,039.00"));
  EXPECT_THAT(text, EndsWith(" BOLT-0001" + blanks(87) + "\n" + terminated + "<end><eject>\n"));
  EXPECT_EQ(screen.text_at({12, 34}, 14), "200  BOLT-0001");
}

TEST_F(ListPaging, EscapeEndsTheSpreadsheetOnlyBetweenClients) {
  put_jobs_with_a_task(3);
  station.outputs.printer_is_device = true;
  // The key is typed at the first line for ACME, yet its three jobs are all printed. The run stops
  // before BOLT, the next client.
  station.outputs.before_write = [this](std::string_view line) {
    if (line.starts_with(" ACME")) screen.type_ahead("<Esc>");
  };
  const std::string text = print(spreadsheet, "SNN/" + all_jobs);
  EXPECT_EQ(count("Leaflet", text), 3U);
  EXPECT_THAT(text, Not(HasSubstr("BOLT")));
  EXPECT_THAT(text, EndsWith("\n \r\n" + terminated + "<end><eject>\r\n"));
  EXPECT_EQ(screen.row(10), blanks(34) + "WORKING  ON");
  EXPECT_THAT(screen.row(12), StartsWith(blanks(35) + "ACME-"));
}

}  // namespace
}  // namespace havrel::testing
