/*
 * Runs the launcher's command inside the test process, with a fake process, a fake clock and
 * string streams, and checks the exit status, the texts, the block handed to the started program
 * and the files on disk. The fixture has an agency's directory, which the command uses when no
 * --data is given, and a scratch directory for what a test makes itself. A test prepares files and
 * members first, then calls havrel, load or start_with, and then reads status, out and errors,
 * which the next run overwrites. Launch, Init and Load are the same fixture under three names.
 */
#include "suite/launcher/launcher.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <map>
#include <sstream>

#include "platform/database.h"
#include "runtime/data_schema.h"
#include "runtime/text.h"
#include "support/agency.h"
#include "support/fake_machine.h"

namespace havrel::testing {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Records = std::vector<std::string>;

/// The command, with an agency's directory as its default.
class LauncherTest : public ::testing::Test {
 protected:
  // The streams are new for each run, so out and errors never mix the texts of two runs. The check
  // in here holds for all the tests: a run that succeeds writes no error text, and one that fails
  // writes some.
  bool havrel(std::vector<std::string> arguments) {
    std::ostringstream out_stream;
    std::ostringstream error_stream;
    status = run_launcher(std::move(arguments), {process, clock, out_stream, error_stream,
                                                 agency.directory(), ascii_only});
    out = out_stream.str();
    errors = error_stream.str();
    EXPECT_EQ(status == 0, errors.empty()) << errors;
    return status == 0;
  }

  // The CSV file lies in the scratch directory and is replaced by the next call, while the records
  // go to the agency's own files.
  bool load(const std::string& name, std::string_view csv) {
    write_file(scratch.path() / "in.csv", csv);
    return havrel({"load", name, scratch.path() / "in.csv"});
  }

  // Replaces the whole settings file, so nothing from an earlier call in the same test remains,
  // and then starts without arguments.
  bool start_with(std::string_view settings) {
    write_file(agency.directory() / "havrel.toml", settings);
    return havrel({});
  }

  // Reads back the block as the launcher gave it to the fake process, so it is of use after a run
  // that started a program.
  HandoverBlock handed_over() const { return parse_handover_block(process.handover_out); }
  SuiteOptions options() const { return decode_suite_options(handed_over().suite_options); }

  // Opens the file through a gateway of its own instead of the launcher's code, so what init wrote
  // is checked independently. The gateway gets the directory with a slash at its end. Records come
  // in the order of the file's read, until a read gives false.
  Records records_in_fresh(const FileDefinition& file) const {
    SystemClock real_clock;
    FileGateway files(fresh + '/', agency.options, {real_clock});
    DataFile data(files, file);
    data.open();
    Records all;
    while (data.read(file_op_read_next)) all.push_back(data.record().text());
    return all;
  }

  Agency agency;
  TemporaryDirectory scratch;
  // Neither "new" nor "agency" exists at first, so init has to make the parent directory too. The
  // value is built from scratch, which therefore has to be declared before it.
  const std::string fresh = scratch.path() / "new" / "agency";
  FakeProcess process;
  FakeClock clock;
  bool ascii_only = false;
  int status = 0;
  std::string out;
  std::string errors;
};

using Launch = LauncherTest;

TEST_F(Launch, StartsTheMenuWithEverySettingInTheBlock) {
  // The three texts at the front take 3 + 9 + 9 = 21 characters, and those are what control_texts
  // has to hold below. NEW, which follows them, is not part of it.
  agency.put(control_record::file, "HLDLATE     TODAY    NEW" + blanks(31) + "X");
  write_file(agency.directory() / "havrel.toml", R"(
    company_name = "Café & Co"
    heading_code = "CC"
    date_order = "day-first"
    estimating = true
    hints = false
    printer = "/dev/é"
    print_command = "lp -o landscape"
    printer_eject = "\r\f"
    printer_page_start = "\u001B\u0000é"
    printer_report_end = "\u001B@"
    header_colours = "yellow on red"
    header_border_colour = "light green"
    normal_colours = "black on grey"
    highlight_colours = "white on green"
    window_colours = "dark grey on cyan"
    prompt_colours = "blue on brown"
    message_colours = "light red on magenta"
  )");
  // The path goes in relative so that the checks on data_path show that it comes out absolute,
  // with a slash at its end, and still leads to the same directory.
  const std::string relative = std::filesystem::relative(agency.directory());
  ASSERT_TRUE(havrel({"--data", relative, "--station", "a7b"}));

  const HandoverBlock block = handed_over();
  EXPECT_EQ(process.started, "PRQMENU");
  EXPECT_EQ(block.caller_program, "PRQMENU");
  EXPECT_NE(block.start_state, "");
  EXPECT_NE(block.printer_error_text, "");
  EXPECT_TRUE(block.data_path.starts_with('/') && block.data_path.ends_with('/'));
  EXPECT_TRUE(std::filesystem::equivalent(block.data_path, agency.directory()));
  EXPECT_EQ(block.control_texts, "HLDLATE     TODAY    ");
  // The printer's name keeps its UTF-8 bytes, whereas é in a printer string or in the company name
  // becomes byte 82 of code page 437.
  EXPECT_EQ(block.suite_item("printer"), "/dev/é");
  EXPECT_EQ(block.suite_item("print_command"), "lp -o landscape");
  EXPECT_EQ(block.printer_eject, "\r\f");
  // The length is given because the string holds a zero byte, at which a plain literal would end.
  EXPECT_EQ(block.printer_page_start, std::string("\x1B\0\x82", 3));
  EXPECT_EQ(block.printer_report_end, "\x1B@");
  // These are colour numbers, in pairs of text and background except for the border: header 14 on
  // 4 (yellow on red), window 8 on 3, border 10, normal 0 on 7, highlight 15 on 2, prompt 1 on 6,
  // message 12 on 5. Their order differs from that of the settings above, and they start at offset
  // 61 of the encoded options.
  EXPECT_THAT(block.suite_options.substr(61, 13),
              ElementsAre(14, 4, 8, 3, 10, 0, 7, 15, 2, 1, 6, 12, 5));
  // The code was given as a7b and is stored in capitals.
  EXPECT_EQ(options().station_code, "A7B");
  EXPECT_EQ(options().company_name, fitted("Caf\x82 & Co", 30));
  EXPECT_EQ(options().heading_code, "CC");
  EXPECT_EQ(options().date_order, DateOrder::day_first);
  EXPECT_TRUE(options().estimating_installed());
  EXPECT_TRUE(options().hints_off);
}

TEST_F(Launch, NamesTheLineOfABadSettingAndStartsNothing) {
  // Each line is tried as the third of a file whose second line already sets hints. That is why
  // the last case fails although it is well formed: TOML does not let a key be set twice. White is
  // refused as a background, while the test above has grey accepted as one.
  const std::pair<std::string, std::string> cases[] = {
      {"compny_name = 'x'", "compny_name: there is no such setting"},
      {"[colours]", "colours: there is no such setting"},
      {"company_name = 12", "company_name: the value must be a text"},
      {"company_name = '€'", "company_name: \"?\" has U+20AC EURO SIGN"},
      {"heading_code = 'ABC'", "heading_code: \"ABC\" is too long"},
      {"estimating = 'yes'", "estimating: the value must be true or false"},
      {"date_order = 'ymd'", "date_order: the value must be \"month-first\" or"},
      {"normal_colours = 'red'", "normal_colours: the value must be like"},
      {"normal_colours = 'pink on black'", "normal_colours: \"pink\" is no colour"},
      {"normal_colours = 'red on white'", "normal_colours: \"white\" cannot be a background"},
      {R"(printer = "a\u0000b")", "printer: the value holds a zero byte"},
      {"printer = /dev/lp0", "Error while parsing"},
      {"hints = false", "Error while parsing"},
  };
  for (const auto& [line, complaint] : cases) {
    EXPECT_FALSE(start_with("# Ours\nhints = true\n" + line + '\n'));
    EXPECT_THAT(errors, HasSubstr("havrel.toml:3: " + complaint));
  }
  // The fake process is shared by all the cases, so this one check covers them together.
  EXPECT_EQ(process.started, "");
}

TEST_F(Launch, RefusesABadStationCodeOrCommandLine) {
  // The station codes are one character short, one too long, and of the right length but with
  // characters other than letters and digits. The others are an option without its command, a
  // missing file argument, an unknown command, an empty directory name and an unknown data file.
  const Records cases[] = {{"--station", "01"},  {"--station", "0001"},
                           {"--station", "../"}, {"--sample"},
                           {"load", "CLIENT"},   {"purge"},
                           {"--data", ""},       {"load", "CLIENTS", "clients.csv"}};
  for (const Records& arguments : cases) {
    EXPECT_FALSE(havrel(arguments)) << arguments.back();
    EXPECT_EQ(status, 2) << arguments.back();
    // The pattern has to match the whole text, and [^\n]* keeps the complaint to one line. So
    // exactly two lines are allowed: the complaint and the hint, which may name a command before
    // --help.
    EXPECT_THAT(errors, ::testing::MatchesRegex("havrel: [a-zA-Z-][^\n]*\nTry 'havrel[a-z ]* "
                                                "--help' for more information.\n"));
  }
  EXPECT_TRUE(havrel({"--help"}));
  EXPECT_TRUE(havrel({"--version"}));
  EXPECT_THAT(out, ::testing::StartsWith("Job Havrel 1."));
  EXPECT_EQ(process.started, "");
}

TEST_F(Launch, HelpOfEachCommandShowsTheDataDirectoryAndThatOfLoadItsFiles) {
  for (const Records& arguments :
       {Records{"--help"}, Records{"init", "--help"}, Records{"load", "--help"}}) {
    EXPECT_TRUE(havrel(arguments));
    EXPECT_THAT(out, HasSubstr("--data DIR")) << arguments.front();
  }
  // Here out still holds the help of load, the last one in the list above, so load has to stay
  // last. The pattern wants two blanks before a file's name, at least two after it, and then a
  // description that starts with a small letter.
  for (const FileDefinition* file : all_data_files) {
    EXPECT_THAT(out, ::testing::ContainsRegex("  " + std::string(file->name) + "  +[a-z]"));
  }
}

TEST_F(Launch, SaysWhichCommandMakesAMissingDirectory) {
  for (const Records& arguments :
       {Records{"--data", fresh}, Records{"--data", fresh, "load", "CLIENT", "in.csv"}}) {
    EXPECT_FALSE(havrel(arguments));
    EXPECT_THAT(errors, HasSubstr("havrel --data " + fresh + " init\n"));
  }
  EXPECT_FALSE(std::filesystem::exists(fresh));

  // The suggested command is meant to be pasted into a shell, so a name with a blank goes in
  // single quotes, and an apostrophe inside it closes the quotes, is escaped and opens them again.
  EXPECT_FALSE(havrel({"--data", "Ann's files"}));
  EXPECT_THAT(errors, HasSubstr(R"(havrel --data 'Ann'\''s files' init)"));
}

TEST_F(Launch, SaysInOneLineWhenTheDataDirectoryIsAFileOrALinkToNothing) {
  const std::string file = scratch.path() / "in.csv";
  const std::string link = scratch.path() / "link";
  write_file(file, "client_code\n");
  // A link can be made to a target that does not exist. The check after the loop follows the
  // link's target and shows that none of the three commands created it.
  std::filesystem::create_symlink(scratch.path() / "gone", link);
  const std::pair<std::string, std::string> cases[] = {
      {file, "havrel: " + file + " is not a directory\n"},
      {link, "havrel: " + link + " is a link to " + (scratch.path() / "gone").string() +
                 ", which is not there\n"}};
  for (const auto& [data, complaint] : cases) {
    for (const Records& arguments : {Records{"--data", data}, Records{"--data", data, "init"},
                                     Records{"--data", data, "load", "CLIENT", file}}) {
      EXPECT_FALSE(havrel(arguments));
      EXPECT_EQ(errors, complaint);
    }
  }
  EXPECT_FALSE(std::filesystem::exists(scratch.path() / "gone"));

  // Here the directory itself is fine, but a file has the name that the printouts' directory
  // needs. Init has to notice this before it makes the database, or it would leave a half-made
  // agency.
  std::filesystem::create_directories(fresh);
  write_file(fresh + "/printed", "");
  EXPECT_FALSE(havrel({"--data", fresh, "init"}));
  EXPECT_EQ(errors,
            "havrel: " + fresh + "/printed is not a directory, and the printouts go there\n");
  EXPECT_FALSE(std::filesystem::exists(fresh + "/havrel.db"));
}

TEST(DefaultDataDirectory, FollowsTheUsersEnvironment) {
  // The first directory wins when it is given, and an empty one counts as not given, as with
  // XDG_DATA_HOME. With neither there is no default, and the result is empty.
  EXPECT_EQ(default_data_directory("/data", "/home/ann"), "/data/havrel");
  EXPECT_EQ(default_data_directory("", "/home/ann"), "/home/ann/.local/share/havrel");
  EXPECT_EQ(default_data_directory(nullptr, nullptr), "");
}

using Init = LauncherTest;

TEST_F(Init, MakesEmptyFilesAndSettingsThatReadBackAsTheDefaults) {
  ASSERT_TRUE(havrel({"--data", fresh, "init"}));
  for (const FileDefinition* file : all_data_files) EXPECT_THAT(records_in_fresh(*file), IsEmpty());
  EXPECT_THAT(read_file(fresh + "/havrel.toml"), HasSubstr("\nhints = true\n"));
  EXPECT_TRUE(std::filesystem::is_directory(fresh + "/printed"));

  // Starts from the settings file that init has just written. A value in that file that differs
  // from the default in SuiteOptions would show in the encoded options. The station code is set by
  // hand because the launcher gives 001 when no --station is named.
  ASSERT_TRUE(havrel({"--data", fresh}));
  SuiteOptions defaults;
  defaults.station_code = "001";
  EXPECT_EQ(handed_over().suite_options, encode_suite_options(defaults));
  EXPECT_EQ(handed_over().printer_eject, "\f");
}

TEST_F(Init, LetsTheGroupWriteWhenTheUmaskDoes) {
  // SQLite by itself creates a database with mode 0644, which no umask can widen, so the group's
  // right to write has to come from init: 0666 without 0002 is 0664. The umask belongs to the
  // whole process and is put back before the result is checked, so that later tests run with the
  // usual one.
  const mode_t usual = umask(0002);
  EXPECT_TRUE(havrel({"--data", fresh, "init"}));
  umask(usual);
  EXPECT_EQ(std::filesystem::status(fresh + "/havrel.db").permissions(),
            std::filesystem::perms{0664});
}

TEST_F(Init, NeverOverwritesDataOrSettings) {
  // Putting a record makes the agency's data files, which is what init has to refuse, with the
  // sample or without it.
  agency.put(client_record::file, "ACMEAcme");
  EXPECT_FALSE(havrel({"init", "--sample"}));
  EXPECT_THAT(errors, HasSubstr("already has data files"));
  EXPECT_THAT(agency.records(client_record::file), ElementsAre("ACMEAcme"));

  // A directory with settings but no data files is accepted: init adds the files and leaves the
  // settings as they are.
  write_file(scratch.path() / "havrel.toml", "hints = false\n");
  EXPECT_TRUE(havrel({"--data", scratch.path(), "init"}));
  EXPECT_EQ(read_file(scratch.path() / "havrel.toml"), "hints = false\n");
}

TEST_F(Init, LeavesNothingWhenTheSampleCannotBeRead) {
  // There is no sample directory under this home, so reading the first CSV file fails. The
  // directory for the new agency must not be there afterwards, not even empty.
  process.home = scratch.path();
  EXPECT_FALSE(havrel({"--data", fresh, "init", "--sample"}));
  EXPECT_THAT(errors, HasSubstr("sample/PRDEPT.csv: No such file"));
  EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST_F(Init, SampleHasWorkInEveryStateAroundToday) {
  using namespace task_record;
  // The sample's dates are set around the clock's day, and a leap day is a hard one to count from.
  // The dates below are compared as text of year, month and day, two digits each, so 29 February
  // 2032 is 320229.
  clock.time = {2032, 2, 29, 9, 0};
  ASSERT_TRUE(havrel({"--data", fresh, "init", "--sample"}));
  const auto state_of = [](const std::string& task) {
    // The order of these checks decides the state: a held task counts as held whatever its dates,
    // and a completed one is not looked at for its due date. Among the completed tasks, those
    // whose client code is all digits count as ready for the purge.
    if (status_code.in(task) == "HLD") return "held";
    if (!is_blank(completed_year.in(task))) {
      if (completed_date.in(task).ymd_text() > "320229") return "completed in the future";
      return is_all_digits(client_code.in(task)) ? "for the purge" : "completed";
    }
    const std::string due = due_date.in(task).ymd_text();
    if (due == "320229") return "due today";
    return due < "320229" ? "overdue" : "to come";
  };
  std::map<std::string, int> counts;
  for (const std::string& task : records_in_fresh(file)) ++counts[state_of(task)];
  EXPECT_EQ(counts["completed in the future"], 0);
  for (const char* state :
       {"held", "completed", "for the purge", "due today", "overdue", "to come"}) {
    // A state that no task has is looked up as 0, so it fails here too.
    EXPECT_GE(counts[state], 5) << state;
  }
}

TEST_F(Init, SampleFillsEveryFileAndRefersOnlyToWhatIsOnFile) {
  ASSERT_TRUE(havrel({"--data", fresh, "init", "--sample"}));
  for (const FileDefinition* file : all_data_files) {
    EXPECT_FALSE(records_in_fresh(*file).empty()) << file->name;
  }
  // Each row says that the field, in all records of the first file, has to be a key of the second.
  const struct {
    const FileDefinition& from;
    Field field;
    const FileDefinition& to;
  } references[] = {
      {task_record::file, task_record::client_job, job_record::file},
      {task_record::file, task_record::task_code, billing_category_record::file},
      {task_record::file, task_record::department_code, department_record::file},
      {task_record::file, task_record::employee_code, employee_record::file},
      {job_record::file, job_record::client_code, client_record::file},
      {ticket_record::file, ticket_record::client_job, job_record::file},
      {control_record::file, control_record::initial_status, status_code_record::file},
  };
  for (const auto& [from, field, to] : references) {
    // The code for no employee is accepted although no record has it as its key.
    Records keys{std::string(employee_record::unassigned)};
    // The first key path gives the whole key with its blanks, so the field has to match it in
    // full. For client_job that means the client's code and the job's number together.
    for (const auto& record : records_in_fresh(to)) keys.push_back(to.key_paths[0].key_of(record));
    for (const auto& record : records_in_fresh(from)) EXPECT_THAT(keys, Contains(field.in(record)));
  }

  // As the task form leaves them: an open task has a status that is on file, a completed one none.
  Records statuses;
  for (const auto& record : records_in_fresh(status_code_record::file)) {
    statuses.emplace_back(status_code_record::status_code.in(record));
  }
  for (const auto& task : records_in_fresh(task_record::file)) {
    const bool open = is_blank(task_record::completed_year.in(task));
    EXPECT_THAT(open ? statuses : Records{"   "}, Contains(task_record::status_code.in(task)));
  }
}

using Load = LauncherTest;

TEST_F(Load, ReadsWhatASpreadsheetWrites) {
  // The byte order mark is a literal of its own because the c of client_name would otherwise be
  // read as part of the last hexadecimal escape. The columns are in another order than in the
  // record, and the last row has no line end.
  ASSERT_TRUE(load("client",
                   "\xEF\xBB\xBF"
                   "client_name,client_code\r\n\"Café \"\"Blue\"\", Inc.\",12\r\n\r\n,\r\n,x\r\n"
                   "Abbey\u00A0Inn, ab\u00A0 "));
  // The empty row and the one with just a comma are skipped without a complaint, which leaves
  // three rows.
  EXPECT_EQ(out, "CLIENT: 3 added, 0 replaced\n");
  // A code of digits is filled with zeros on the left, 12 to 0012, and others are put in capitals
  // and filled with blanks. No-break spaces become blanks, and those around a value are dropped.
  EXPECT_THAT(agency.records(client_record::file),
              ElementsAre("0012Caf\x82 \"Blue\", Inc.", "AB  Abbey Inn", "X"));
}

TEST_F(Load, AlignsValuesAsTheFormsDo) {
  ASSERT_TRUE(load("KQMASTER",
                   "client_code,job_number,task_code,due_month,due_day,due_year,department_code,"
                   "employee_code,estimated_hours,estimated_amount\na1,12,5,3,7,0,7,0,08,0\n"));
  // Piece by piece: client "A1  ", job 0012, task 005, month 03, day 07, year 00, department "7
  // ", employee 000. After 25 blanks come the hours, where 08 loses its zero and moves to the
  // right, and the amount.
  EXPECT_THAT(agency.records(task_record::file), ElementsAre("A1  0012005030700"
                                                             "7  000" +
                                                             blanks(25) + "   8     0"));

  ASSERT_TRUE(load("YWMASTER", "client_code,job_number,estimate_budget\nA,1,1250.5\nA,2,7\n"));
  const Records estimates = agency.records(estimate_record::file);
  // An amount gets two decimals and is set to the right in 11 columns.
  EXPECT_EQ(estimate_record::estimate_budget.in(estimates.at(0)), "    1250.50");
  EXPECT_EQ(estimate_record::estimate_budget.in(estimates.at(1)), "       7.00");
}

TEST_F(Load, KeepsTheBytesOfFieldsThatAreNotNamed) {
  using namespace job_record;
  // Builds the stored record with bytes in a reserved field, among them a zero and one that is not
  // UTF-8, which a load must carry over unchanged. The length 8 counts the zero byte, at which the
  // literal would otherwise end.
  const auto job = [](const char* description, const char* order) {
    return record_of(file, {{client_job, "ACME0001"},
                            {account_executive, "ANN"},
                            {reserved_field(11, 44), std::string("\0\xFFtheirs", 8)},
                            {job_description, description},
                            {client_po_number, order}});
  };
  agency.put(file, job("An old description", "PO-1"));
  ASSERT_TRUE(load(
      "JOB", "client_code,job_number,job_description,client_po_number\nacme,1,New,\nacme,2,,\n"));
  EXPECT_EQ(out, "JOB: 1 added, 1 replaced\n");
  // The description is replaced, and the order number is blanked because its column is named and
  // its value empty. The account executive and the reserved bytes stay, since no column names
  // them. The second job is new and has just its key.
  EXPECT_THAT(agency.records(file), ElementsAre(trim_trailing_blanks(job("New", "")), "ACME0002"));
}

TEST_F(Load, NumbersRepeatedFieldsAndKnowsTheControlRecordsKey) {
  ASSERT_TRUE(load("KQCTL", "hold_status,report_category_10\nhld,7\n"));
  // Neither file gives a key, yet the second load finds the record of the first and keeps its HLD
  // and 007.
  ASSERT_TRUE(load("KQCTL", "report_category_1\n1\n"));
  // Category 1 is at 25 to 27, the 24 blanks are categories 2 to 9 of three characters each, and
  // category 10 follows. The X comes from neither CSV file.
  EXPECT_THAT(agency.records(control_record::file),
              ElementsAre("HLD" + blanks(21) + "001" + blanks(24) + "007 X"));
}

TEST_F(Load, NamesThePlaceOfAFaultAndChangesNothing) {
  agency.put(estimate_record::file, "ACME0001");
  const std::string good =
      "client_code,job_number,estimate_description,estimate_budget\nACME,1,New,1\n\nACME,2,,\n";
  const std::pair<std::string, std::string> cases[] = {
      {"", "1: there is no header row"},
      {"client_code,job\n", "1: column 2 (job): unknown column; those of YWMASTER are client_c"},
      {"client_code,job_number,\n", "1: column 3 (): unknown column"},
      {"client_code,client_code\n", "1: column 2 (client_code): this column is named twice"},
      {"client_code\nACME\n", "1: the key column job_number is missing"},
      {good + ",3,,", "5: column 1 (client_code): a key cannot be blank"},
      {good + "ACMES,3,,", "5: column 1 (client_code): \"ACMES\" is too long"},
      {good + "A,12345,,", "5: column 2 (job_number): \"12345\" is too long"},
      {good + "A,-3,,", "5: column 2 (job_number): \"-3\" is not a whole number"},
      {"client_code,job_number,due_month\nA,3,13", "2: column 3 (due_month): there is no month 13"},
      {"client_code,job_number,due_day\nA,3,32", "2: column 3 (due_day): there is no day 32"},
      {good + "A,3,,1.234", "5: column 4 (estimate_budget): \"1.234\" is not an amount"},
      {good + "A,3,,123456789", "5: column 4 (estimate_budget): \"123456789.00\" is too long"},
      {good + "A,3,5 €,",
       "5: column 3 (estimate_description): \"5 ?\" has U+20AC EURO SIGN (shown as ?), which "
       "code page 437 lacks\n"},
      {good + "A,3,Don’t " + std::string(100'000, 'x') + ',',
       "5: column 3 (estimate_description): \"Don?t " + std::string(34, 'x') +
           "...\" has U+2019 RIGHT SINGLE QUOTATION MARK"},
      {good + "A,3," + std::string(50'000, 'x') + "—" + std::string(50'000, 'y') + ',',
       "5: column 3 (estimate_description): \"..." + std::string(20, 'x') + '?' +
           std::string(19, 'y') + "...\" has U+2014 EM DASH"},
      {good + "A,3," + std::string(100'000, 'x') + ',',
       "5: column 3 (estimate_description): \"" + std::string(40, 'x') +
           "...\" is too long: there is room for 44\n"},
      {"client_code;job_number\nA;3\n",
       "1: the columns are separated by semicolons, but in a CSV file they are separated by "
       "commas\n"},
      {"client_code\tjob_number\nA\t3\n", "1: the columns are separated by tabs, but"},
      {good + "A,3,Caf\xE9,", "5: column 3 (estimate_description): \"Caf?\" is not UTF-8"},
      {good + "A,3,\"a\nb\",", "5: column 3 (estimate_description): the value holds a line"},
      {good + "A,3,a ← b,",
       "5: column 3 (estimate_description): \"a ← b\" has U+2190 LEFTWARDS ARROW, which code "
       "page 437 has only as a control code\n"},
      {good + "A,3,• Bullet,",
       "5: column 3 (estimate_description): \"• Bullet\" has U+2022 BULLET,"},
      {"client_code,job_number\rA,1\r\rA,x\r", "4: column 2 (job_number): \"x\" is not a"},
      {"client_code,job_number\r\nA,1\r\n\r\nA,x\r\n", "4: column 2 (job_number): \"x\" is not a"},
      {good + "A,3,6\" ad,", "5: column 3: a quotation mark is out of place"},
      {good + "A,3,\"ad,\nA,4,,\n", "5: column 3: a quotation mark is never closed"},
      {good + "A,3,a,b,c", "5: the header has 4 columns, but this row has 5"},
      {good + "acme,02,,", "5: this row has the same key as line 4"},
  };
  for (const auto& [csv, complaint] : cases) {
    EXPECT_FALSE(load("YWMASTER", csv));
    EXPECT_THAT(errors, HasSubstr("in.csv:" + complaint));
    // All cases use the same agency, so the record has to survive each of them.
    EXPECT_THAT(agency.records(estimate_record::file), ElementsAre("ACME0001"));
  }
  EXPECT_FALSE(load("CLIENTS", good));
  EXPECT_THAT(errors, HasSubstr("there is no data file CLIENTS; the files are PRDEPT, "));
}

TEST_F(Load, SaysAllInAsciiUnderALocaleThatIsNotUtf8) {
  // Stands for a terminal that cannot show UTF-8. Letters lose their accents, the bullet becomes a
  // star and the curly apostrophe a question mark, in the file's name as well as in the value.
  ascii_only = true;
  write_file(scratch.path() / "Zoë’s.csv", "client_code,client_name\nA,• Café\n");
  EXPECT_FALSE(havrel({"load", "CLIENT", scratch.path() / "Zoë’s.csv"}));
  EXPECT_THAT(errors,
              HasSubstr("Zoe?s.csv:2: column 2 (client_name): \"* Cafe\" has U+2022 BULLET"));
  // Where char is signed, a byte above 127 is negative and fails the first comparison; where it is
  // unsigned, it fails the second.
  EXPECT_TRUE(std::ranges::all_of(errors, [](char c) { return c > '\0' && c <= '~'; })) << errors;
}

TEST_F(Load, KeepsNoRowWhenTheDatabaseFailsPartWay) {
  // Another module's index, whose expression fails on the third row.
  Database(database_path(agency.data_path()), {agency.clock})
      .execute(
          "CREATE INDEX failing ON CLIENT(CASE WHEN CAST(substr(record, 1, 1) AS TEXT) = 'C' "
          "THEN abs(-9223372036854775807 - 1) END)");
  // By the time C fails, A and B have already gone in, so an empty file shows that the load is one
  // transaction. The failure itself comes from SQLite's abs, which reports an overflow for the
  // smallest 64-bit integer.
  EXPECT_FALSE(load("CLIENT", "client_code\nA\nB\nC\n"));
  EXPECT_THAT(agency.records(client_record::file), IsEmpty());
}

}  // namespace
}  // namespace havrel::testing
