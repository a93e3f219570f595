/*
 * Prints job tickets from small sets of records and compares the printout with the expected page,
 * line by line where layout matters. A test puts the tickets, jobs, tasks and names it needs, as
 * the fixture puts none by itself, and then calls run() with a selection and perhaps a special
 * mode. Under "special2" the program stops after a ticket to ask whether to delete it, and press()
 * then carries the run onward. The later tests change or remove tickets during that pause, or make
 * the output fail, to pin down when a ticket may be deleted.
 */
#include "reports/tickets/ticket_print_program.h"

#include <cerrno>

#include "lines.h"
#include "runtime/text.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

using Lines = std::vector<std::string>;
using ::testing::EndsWith;

class TicketPrinting : public ProgramTest {
 protected:
  // The records hold just the key, so fields such as the due date and the status are blank unless
  // a test fills them in.
  void put_tickets(std::initializer_list<std::string> jobs) {
    for (const std::string& job : jobs) agency.put(ticket_record::file, "ACME" + job);
  }

  // Month and day differ in each date, so that a page shows which order it used: the opening date
  // is 01/02/26 with the month first and 02/01/26 with the day first.
  void put_job() {
    using namespace job_record;
    agency.put(file, {{client_job, "ACME0001"},
                      {job_description, "Spring catalogue"},
                      {client_po_number, "PO-77"},
                      {opened_month, "01"},
                      {opened_day, "02"},
                      {opened_year, "26"},
                      {completed_month, "05"},
                      {completed_day, "06"},
                      {completed_year, "26"}});
  }

  // The selection is the first and last client and job, eight characters each, followed directly
  // by the device letter if there is one. The purge has three options in between.
  void run(const std::string& selection, const std::string& special_mode = "") {
    HandoverBlock block = agency.handover();
    block.report_selection = selection;
    block.special_mode = special_mode;
    station.start<TicketPrintProgram>(block);
  }

  Lines jobs_printed() const {
    Lines jobs;
    // In "     Job #           0001" the job starts at 21. The line stands below the heading that
    // added pages repeat, so a ticket counts once however many pages it takes, and twice if it is
    // printed again.
    for (const std::string& line : lines_of(printout)) {
      if (line.starts_with("     Job #")) jobs.push_back(line.substr(21, 4));
    }
    return jobs;
  }

  const std::string all_jobs = "    0001ZZZZ9999";
  // A reference, so it shows the output as it is at the moment. A test that compares two runs has
  // to copy the text of the first.
  const std::string& printout = station.outputs.printout;
};

TEST_F(TicketPrinting, PrintsEveryFieldInItsPlace) {
  // Each field holds its number if it is repeated, its name, and dots to its end.
  FieldValues ticket;
  for (const Field& field : ticket_record::fields) {
    const std::string number = field.repeat > 0 ? std::to_string(field.repeat) : "";
    // The value is longer than its field and is cut to fit, so the page shows where each field
    // ends. In a field five wide, repeat 1 gives "1term" and repeat 10 gives "10ter".
    ticket.emplace_back(field, number + std::string(field.name) + std::string(field.width, '.'));
  }
  // These come last because they are written over the dotted values above. The first one covers
  // the key and the due date together, ACME0001 and 030426, which prints as 03/04/26.
  ticket.insert(ticket.end(), {{Field{.width = 14}, "ACME0001030426"},
                               {ticket_record::account_executive, "042"},
                               {ticket_record::client_budget, "00012500"},
                               {ticket_record::ticket_status, "O"}});
  agency.put(ticket_record::file, ticket);
  put_job();
  agency.put(client_record::file, "ACMEAcme Anvils");
  agency.put(employee_record::file, "042Ann Lee");
  agency.put(billing_category_record::file, "100Layout and design");
  // Two of the four tasks belong to the ticket. ABLE0001 and ACME0002 sort just before and just
  // after them and must not be printed. Task 200 has neither a category on file nor a due date, so
  // it shows "** Not a billing", cut to 16 characters, and a date of bare slashes.
  for (const char* task : {"ABLE0001100", "ACME0001100041026", "ACME0001200", "ACME0002100"}) {
    agency.put(task_record::file, task);
  }

  run(all_jobs);
  // clang-format off
  EXPECT_EQ(printout,
      "<start>\n"
      " \n"
      " \n"
      " \n"
      " \n"
      " \n"
      "     17MAR26   14:05                                        JOB TICKET\n"
      " \n"
      "                                                                                            Task                Due\n"
      "     --------------------------------------------------------------------------------------------------------------------------\n"
      "     Client code/name   ACME  Acme Anvils                                                   Layout and desig  04/10/26  _______\n"
      "                                                                                            ** Not a billing    /  /    _______\n"
      "     Job #           0001 \n"
      "     Opened          01/02/26 \n"
      "     Due by          03/04/26 \n"
      "     Completed       05/06/26 \n"
      "     Ordered by      ordered_by............... \n"
      "     Description     Spring catalogue                                   \n"
      " \n"
      "     Account Exec.   042  Ann Lee                   \n"
      "     Accepted by     accepted_by.............. \n"
      "     Client P.O. #   PO-77      \n"
      "     Client budget $     12,500 \n"
      "     Status          Client OK \n"
      "     --------------------------------------------------------------------------------------------------------------------------\n"
      "     PUBLICATION/STATION            ISSUE/DATES     CLOSE        UNIT/LENGTH  PLATE SIZE TRIM SIZE HOW PRINT TERMS OTHER\n"
      "     --------------------------------------------------------------------------------------------------------------------------\n"
      "     1publication.................. 1issue_dates... 1close...... 1unit_length 1plate_siz 1trim_siz 1how_prin 1term 1other....\n"
      "     2publication.................. 2issue_dates... 2close...... 2unit_length 2plate_siz 2trim_siz 2how_prin 2term 2other....\n"
      "     3publication.................. 3issue_dates... 3close...... 3unit_length 3plate_siz 3trim_siz 3how_prin 3term 3other....\n"
      "     4publication.................. 4issue_dates... 4close...... 4unit_length 4plate_siz 4trim_siz 4how_prin 4term 4other....\n"
      "     5publication.................. 5issue_dates... 5close...... 5unit_length 5plate_siz 5trim_siz 5how_prin 5term 5other....\n"
      "     6publication.................. 6issue_dates... 6close...... 6unit_length 6plate_siz 6trim_siz 6how_prin 6term 6other....\n"
      "     7publication.................. 7issue_dates... 7close...... 7unit_length 7plate_siz 7trim_siz 7how_prin 7term 7other....\n"
      "     8publication.................. 8issue_dates... 8close...... 8unit_length 8plate_siz 8trim_siz 8how_prin 8term 8other....\n"
      "     9publication.................. 9issue_dates... 9close...... 9unit_length 9plate_siz 9trim_siz 9how_prin 9term 9other....\n"
      "     10publication................. 10issue_dates.. 10close..... 10unit_lengt 10plate_si 10trim_si 10how_pri 10ter 10other...\n"
      "     --------------------------------------------------------------------------------------------------------------------------\n"
      "     Quantity       quantity.................                                                       FOLLOW UP\n"
      "     Page size      page_size................\n"
      "     # pages        page                                                     1follow_up...................................\n"
      "     Print process  print_process............                                2follow_up...................................\n"
      "     Cover stock    cover_stock..............  # colors  cover               3follow_up...................................\n"
      "     Inside stock   inside_stock.............  # colors  insid               4follow_up...................................\n"
      "     Punch          punch....................                                5follow_up...................................\n"
      "     Bind           bind.....................                                6follow_up...................................\n"
      "     Imprint        imprint..................\n"
      "     Form #         form_number.\n"
      "     Other          spec_other...............\n"
      "     --------------------------------------------------------------------------------------------------------------------------\n"
      "                                                                             NOTES:\n"
      "     1  Production     1instructions................................         1notes.......................................\n"
      "     2  Media          2instructions................................         2notes.......................................\n"
      "     3  Creative       3instructions................................         3notes.......................................\n"
      "     4  Accounting     4instructions................................         4notes.......................................\n"
      "     5  Traffic        5instructions................................         5notes.......................................\n"
      "     6  Account Exec.  6instructions................................         6notes.......................................\n"
      "     7  Other          7instructions................................\n"
      "<eject>\n"
      "<end>\n");
  // clang-format on
  EXPECT_EQ(screen.text_at({10, 35}, 11), "WORKING  ON");
}

TEST_F(TicketPrinting, TasksBeyondFourteenGoOnPagesOfFifty) {
  put_tickets({"0001"});
  run(all_jobs);
  // A ticket without tasks serves as the pattern for the pages expected below. Its 60 lines are 58
  // of ticket, the eject and the end mark.
  const Lines without_tasks = lines_of(printout);
  ASSERT_EQ(without_tasks.size(), 60);
  EXPECT_THAT(printout, Not(HasSubstr("_")));

  // The lines from "<start>" to the first rule. Tasks begin beside the client line, right under
  // them.
  constexpr int header_lines = 10;
  // The first page holds 14 tasks and each further one 50. So 14 and 64 (14 + 50) fill their last
  // page exactly, 15 starts a second page, and 78 puts 14 on a third. The counts have to rise,
  // because each pass leaves its tasks on file for the next.
  for (const int count : {14, 15, 64, 78}) {
    SCOPED_TRACE(count);
    // Leaves out the closing "<eject>" and "<end>", which are put back once the tasks are in
    // place.
    Lines expected(without_tasks.begin(), without_tasks.end() - 2);
    agency.at_once([&] {
      for (int n = 1; n <= count; ++n) {
        const std::string code = std::to_string(100 + n);
        agency.put(task_record::file, "ACME0001" + code + "041026");
        agency.put(billing_category_record::file, code + "Task " + code);
        // The fourteenth entry bears an asterisk when more tasks follow on another page, so the
        // first page looks different for 14 tasks and for 15.
        const std::string entry = "Task " + code + "          04/10/26" +
                                  (n == 14 && count > 14 ? "*" : " ") + " _______";
        // Task 15 is the first that the ticket page cannot take, and task 65 the first beyond the
        // 50 of the second page. Each starts a page with the repeated heading and a title line.
        if (n == 15 || n == 65) {
          expected.emplace_back("<eject>");
          expected.insert(expected.end(), without_tasks.begin(),
                          without_tasks.begin() + header_lines);
          expected.emplace_back("     Additional tasks for ACME-0001");
        }
        // The first 14 entries share lines with the ticket: task 1 goes at index 10, the client
        // line, and task 14 at index 23, the status line, just above the next rule. Later ones get
        // a line of their own. The reference is taken after the page lines are added, since
        // growing the vector could leave it dangling.
        std::string& line = n <= 14 ? expected[header_lines + n - 1] : expected.emplace_back();
        line = fitted(line, 92) + entry;
      }
    });
    expected.insert(expected.end(), {"<eject>", "<end>"});
    run(all_jobs);
    EXPECT_EQ(lines_of(printout), expected);
  }
}

TEST_F(TicketPrinting, PrintAlikeWithAndWithoutRoomToRememberCategories) {
  agency.at_once([&] {
    for (int job = 1; job <= 40; ++job) {
      const std::string key = right_aligned(std::to_string(job), 4, '0');
      put_tickets({key});
      // A job has 0 to 4 tasks, so tickets without tasks are among them.
      for (int task = 0; task < job % 5; ++task) {
        // Codes run from 100 to 159, and the steps of 7 keep them distinct within a job. Job 2
        // gets 106 and 113, for example.
        agency.put(task_record::file,
                   "ACME" + key + std::to_string(100 + (job * 3 + task * 7) % 60) + "041026");
      }
    }
    // Just the even codes up to 148 are on file, so the tickets mix categories that are found with
    // ones that are missing. Both must print alike whether or not they can be remembered.
    for (int code = 100; code < 150; code += 2) {
      agency.put(billing_category_record::file,
                 std::to_string(code) + "Task " + std::to_string(code));
    }
  });
  run(all_jobs);
  const std::string remembering = printout;
  // Makes sure that the first run did print category names, as otherwise equal printouts would
  // prove little.
  EXPECT_THAT(remembering, HasSubstr("Task 148"));
  for (const std::size_t memory : {0, 2'000}) {
    station.process.memory = memory;
    run(all_jobs);
    EXPECT_EQ(printout, remembering) << memory;
  }
}

TEST_F(TicketPrinting, AMissingJobShowsNothingOfTheJobBefore) {
  agency.options.date_order = DateOrder::day_first;
  put_job();
  // The ticket without a job comes second, so anything left over from job 0001 would show on its
  // page.
  put_tickets({"0001", "0002"});
  run(all_jobs);
  const Lines lines = lines_of(printout);
  // A ticket takes 59 lines with its eject, and one end mark closes the run. Line n of the second
  // ticket is therefore at 59 + n.
  ASSERT_EQ(lines.size(), 59 + 59 + 1);
  EXPECT_EQ(lines[13], "     Opened          02/01/26 ");
  EXPECT_EQ(lines[59 + 13], "     Opened            /  /   ");
  EXPECT_EQ(lines[59 + 15], "     Completed         /  /   ");
  EXPECT_THAT(lines[59 + 17], HasSubstr("*** Not in Job file ***"));
  EXPECT_EQ(lines[59 + 21], "     Client P.O. #   " + blanks(11));
  EXPECT_EQ(lines[59 + 23], "     Status           ");
}

TEST_F(TicketPrinting, PrintsTheTicketsOfItsRange) {
  put_tickets({"0001", "0002", "0003", "0004"});
  // A blank end of range means the one job named first, and a blank range prints nothing. Where
  // the program goes next depends on the device letter: none leads to PRQMENU, P to KVBROPTS and S
  // to KVBDISPL.
  const struct {
    std::string selection;
    Lines printed;
    std::string next_program;
  } cases[] = {
      {all_jobs, {"0001", "0002", "0003", "0004"}, "PRQMENU"},
      {"ACME0002ACME0003P", {"0002", "0003"}, "KVBROPTS"},
      {"ACME0002        P", {"0002"}, "KVBROPTS"},
      {"                P", {}, "KVBROPTS"},
      {all_jobs + "S", {}, "KVBDISPL"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.selection);
    run(each.selection, "special1");
    // For S the list is empty because the tickets do not go to the printout, which is all that
    // jobs_printed() reads.
    EXPECT_EQ(jobs_printed(), each.printed);
    EXPECT_EQ(station.next_program(), each.next_program);
    EXPECT_EQ(station.handed_over().special_mode, "");
  }
}

TEST_F(TicketPrinting, FindsNoTicketsWhenTheModulesFilesAreDeclaredAbsent) {
  put_tickets({"0001"});
  agency.options.module_files_absent = true;
  run(all_jobs);
  // The whole printout is compared, so it also shows that no page is started when there is nothing
  // to print.
  EXPECT_EQ(printout, "     0 RECORDS PRINTED.\n<end>\n");
}

TEST_F(TicketPrinting, EscapeEndsTheRunBetweenTickets) {
  put_tickets({"0001", "0002", "0003"});
  // The key is typed while ticket 0001 is being worked on. That ticket still comes out whole, up
  // to its eject, and the message follows where the next one would start.
  screen.when_shown("ACME-0001", [&] { screen.type_ahead("<Esc>"); });
  run(all_jobs);
  EXPECT_THAT(jobs_printed(), ElementsAre("0001"));
  EXPECT_THAT(printout,
              EndsWith("<eject>\n*****  PRINTING TERMINATED BY THE OPERATOR *****<end>\n"));
}

TEST_F(TicketPrinting, AsksWhetherToDeleteEachTicketOnceItIsOut) {
  put_tickets({"0001", "0002", "0003", "0004"});
  agency.put(task_record::file, "ACME0001100");
  run(all_jobs, "special2");
  // There is no end mark yet: the run is waiting at the question with the first ticket out and
  // three to go.
  EXPECT_THAT(printout, EndsWith("\n<eject>\n"));
  EXPECT_EQ(screen.row(14), blanks(19) + "Delete printed ticket ACME-0001 ? ( Y/N ) N");

  // The small y is accepted and shown as Y. Escape, x and F1 are refused with a beep each, which
  // makes three, and they neither change the answer nor end the run.
  press("y<Esc>x<F1>");
  EXPECT_THAT(screen.row(14), EndsWith("ACME-0001 ? ( Y/N ) Y"));
  EXPECT_EQ(screen.cursor(), (Position{14, 62}));
  EXPECT_EQ(screen.take_beeps(), 3);

  // Enter confirms the Y for 0001, and Enter alone keeps 0002, as each question starts at N. For
  // 0003 the n replaces the Y before Enter, and 0004 is deleted. That leaves 0002 and 0003.
  press("<Enter><Enter>Yn<Enter>Y<Enter>");
  EXPECT_THAT(jobs_printed(), ElementsAre("0001", "0002", "0003", "0004"));
  EXPECT_THAT(agency.keys(ticket_record::file), ElementsAre("ACME0002", "ACME0003"));
  // Deleting the ticket of job 0001 leaves the job's task on file.
  EXPECT_THAT(agency.keys(task_record::file), ElementsAre("ACME0001100"));
  EXPECT_EQ(station.next_program(), "PRQMENU");
}

TEST_F(TicketPrinting, ATicketChangedSincePrintingIsPrintedAgainNotDeleted) {
  put_tickets({"0001", "0002", "0003"});
  run(all_jobs, "special2");
  // The ticket changes while the question about it waits. The Y was meant for what was printed, so
  // the ticket is printed afresh and the question comes again. The plain Enter below then keeps
  // it.
  agency.put(ticket_record::file, "ACME0001      Somebody new");
  press("Y<Enter>");
  EXPECT_THAT(printout, HasSubstr("Somebody new"));
  press("<Enter>");
  // Here the ticket is gone before the Y. The run carries on to 0003 without printing 0002 again,
  // and the last Enter keeps 0003.
  agency.remove(ticket_record::file, "ACME0002");
  press("Y<Enter><Enter>");
  EXPECT_THAT(jobs_printed(), ElementsAre("0001", "0001", "0002", "0003"));
  EXPECT_THAT(agency.keys(ticket_record::file), ElementsAre("ACME0001", "ACME0003"));
}

TEST_F(TicketPrinting, NeverOffersToDeleteATicketThatDidNotComeOut) {
  put_tickets({"0001"});
  station.outputs.before_write = [](std::string_view line) {
    // The eject is the last line of a ticket, so all its text has been written by then. The ticket
    // still counts as not out, and the program ends after the error without asking.
    if (line == "<eject>\n") throw file_error(ENOSPC, "printout", "write");
  };
  run(all_jobs, "special2");
  EXPECT_THAT(screen.text(), HasSubstr("Error 61"));
  press(" ");
  EXPECT_TRUE(station.ended());
  EXPECT_FALSE(screen.has_shown("Delete printed ticket"));
}

}  // namespace
}  // namespace havrel::testing
