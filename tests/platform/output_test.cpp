/*
 * Runs SystemOutputs against real files, pipes, devices and shell scripts in a temporary
 * directory, with only the clock faked. A test first sets up `settings`, then opens an output,
 * writes to it and closes it; closing is what finishes a printout and hands it to the print
 * command. Tests that set `settings.printer` write to a pipe or device instead, and a Reader plays
 * the printer. Failures are mostly compared by error number, and several tests go on with the same
 * output after one, since a failed write or close must be repeatable.
 */
#include "platform/output.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "support/errors.h"
#include "support/fake_machine.h"
#include "support/temporary_directory.h"

namespace havrel::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

/// The printer's end of a pipe.
class Reader {
 public:
  // Without O_NONBLOCK this open would wait for a writer, and the test opens its writer only
  // afterwards, on the same thread.
  explicit Reader(const fs::path& pipe) : number_(open(pipe.c_str(), O_RDONLY | O_NONBLOCK)) {}
  // A copy would close the same descriptor a second time.
  Reader(const Reader&) = delete;
  ~Reader() { close(number_); }

  std::string take() const {
    std::string bytes(1 << 21, '\0');
    // An empty pipe that still has a writer makes read() return -1, which becomes an empty string
    // here. The buffer of 2 MiB is larger than what the pipe holds, so one read empties it.
    bytes.resize(std::max<ssize_t>(read(number_, bytes.data(), bytes.size()), 0));
    return bytes;
  }

 private:
  int number_;
};

class RealOutputs : public ::testing::Test {
 protected:
  // The order of a directory's entries is unspecified, so more than one printout has to be
  // compared without regard to order.
  std::vector<std::string> printouts() const {
    std::vector<std::string> all;
    for (const auto& file : fs::directory_iterator(settings.printed_directory)) {
      all.push_back(read_file(file));
    }
    return all;
  }

  // Leaves the output open: the caller closes it to finish the printout, or drops it to abandon
  // it.
  std::unique_ptr<Output> print(std::string_view text) {
    auto output = outputs.open_printer(settings);
    EXPECT_EQ(output->write_some(text), text.size());
    return output;
  }

  /// Makes a script the print command. It runs in the test's directory.
  void print_with_script(const std::string& script, const std::string& arguments = "") {
    // The space in the name makes the quotation marks in the command necessary, so each use also
    // checks that they are understood.
    const fs::path path = directory.path() / "print it";
    write_file(path, "cd \"$(dirname \"$0\")\"\n" + script);
    settings.print_command = "sh \"" + path.string() + "\" " + arguments;
  }

  void print_to_pipe() {
    settings.printer = directory.path() / "pipe";
    ASSERT_EQ(mkfifo(settings.printer.c_str(), 0600), 0);
  }

  // `directory` comes first because `settings` takes its path, and `outputs` is given `clock`, so
  // it follows that.
  TemporaryDirectory directory;
  FakeClock clock;
  SystemOutputs outputs{clock};
  PrinterSettings settings{"", "", directory.path() / "printed"};
};

TEST_F(RealOutputs, AReportFileReplacesTheOneBefore) {
  const fs::path path = directory.path() / "REPORT.001";
  write_file(path, "a longer report from before\n");
  const auto output = outputs.open_report_file(path);
  EXPECT_FALSE(output->is_device());
  output->write_some("new\n");
  output->close();
  EXPECT_EQ(read_file(path), "new\n");
}

TEST_F(RealOutputs, InADirectoryOfAGroupWhatIsMadeIsTheGroupsToWriteWhateverTheUmask) {
  const mode_t umask_before = umask(022);
  const auto mode_of = [](const fs::path& path) {
    struct stat about {};
    // Keeps the permission bits and the set-group-ID bit and drops the type of the file.
    EXPECT_EQ(stat(path.c_str(), &about), 0);
    return about.st_mode & 07777;
  };
  // An ordinary directory leaves the umask in force: 0666 without 022 is 0644.
  outputs.open_report_file(directory.path() / "REPORT.001")->close();
  EXPECT_EQ(mode_of(directory.path() / "REPORT.001"), 0644U);

  // The set-group-ID bit is what marks the directory as a group's. From here on a new file must
  // get 0664 and a new directory 02775, though the umask is still 022.
  ASSERT_EQ(chmod(directory.path().c_str(), 02755), 0);
  outputs.open_report_file(directory.path() / "REPORT.002")->close();
  print("text")->close();
  // What a link leads to stays as it is.
  fs::create_symlink(directory.path() / "REPORT.001", directory.path() / "REPORT.003");
  outputs.open_report_file(directory.path() / "REPORT.003")->close();
  umask(umask_before);
  EXPECT_EQ(mode_of(directory.path() / "REPORT.001"), 0644U);
  EXPECT_EQ(mode_of(directory.path() / "REPORT.002"), 0664U);
  EXPECT_EQ(mode_of(settings.printed_directory), 02775U);
  for (const auto& printout : fs::directory_iterator(settings.printed_directory)) {
    EXPECT_EQ(mode_of(printout.path()), 0664U);
  }
}

TEST_F(RealOutputs, TroubleWithAFileIsNoPrinterError) {
  EXPECT_EQ(error_from([&] { outputs.open_report_file(directory.path() / "gone/REPORT.001"); }),
            53);
}

TEST_F(RealOutputs, AReportFileThatIsNotAnOrdinaryFileIsRefusedAtOnce) {
  const fs::path fifo = directory.path() / "REPORT.001";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Nobody reads the first time, which an ordinary open would wait out for ever.
  EXPECT_EQ(error_from([&] { outputs.open_report_file(fifo); }), 75);
  // With a reader the pipe could be opened for writing, so this second refusal must come from the
  // kind of file and not from a failed open.
  const Reader reader(fifo);
  EXPECT_EQ(error_from([&] { outputs.open_report_file(fifo); }), 75);
  for (const fs::path& other : {fs::path("/dev/full"), directory.path()}) {
    EXPECT_EQ(error_from([&] { outputs.open_report_file(other); }), 75) << other;
  }
}

TEST_F(RealOutputs, AFileTakesBackWhatItWroteLastAndAPrinterCannot) {
  const fs::path path = directory.path() / "REPORT.001";
  const auto file = outputs.open_report_file(path);
  EXPECT_EQ(file->write_now("kept\n"), 5U);
  EXPECT_EQ(file->write_now("taken back\n"), 11U);
  file->make_durable();
  // The 11 bytes of "taken back\n" go although they were made durable. The writing position must
  // go back to 5 as well, or "then\n" would land at 16 behind a gap of zero bytes.
  EXPECT_TRUE(file->take_back(11));
  file->write_now("then\n");
  file->close();
  EXPECT_EQ(read_file(path), "kept\nthen\n");

  print_to_pipe();
  const Reader reader(settings.printer);
  const auto printer = outputs.open_printer(settings);
  printer->write_now("x");
  EXPECT_FALSE(printer->take_back(1));
  EXPECT_EQ(reader.take(), "x");
}

TEST_F(RealOutputs, AnotherProgramDoesNotInheritAnOutput) {
  const auto output = outputs.open_report_file(directory.path() / "REPORT.001");
  // `ls` lists the descriptors that it inherited itself. The first grep counts those that lead to
  // the report, and the last one succeeds only if that count is exactly 0.
  EXPECT_EQ(std::system("ls -l /proc/self/fd/ | grep -c REPORT.001 | grep -qx 0"), 0);
}

TEST_F(RealOutputs, EachPrintoutIsANewFileNamedByTheClock) {
  // All three printouts get the same second, so only the number at the end keeps their names
  // apart.
  clock.time = {2026, 3, 17, 14, 5, 9};
  for (const char* text : {"one", "two", "three"}) print(text)->close();
  EXPECT_THAT(printouts(), UnorderedElementsAre("one", "two", "three"));
  std::vector<std::string> names;
  for (const auto& file : fs::directory_iterator(settings.printed_directory)) {
    names.push_back(file.path().filename());
  }
  EXPECT_THAT(names, UnorderedElementsAre("20260317-140509-1.txt", "20260317-140509-2.txt",
                                          "20260317-140509-3.txt"));
}

TEST_F(RealOutputs, AFileInThePlaceOfThePrintoutsIsAFaultUntilItIsMoved) {
  write_file(settings.printed_directory, "not a directory\n");
  EXPECT_EQ(error_from([&] { print("x"); }), 25);

  fs::rename(settings.printed_directory, directory.path() / "moved");
  print("text")->close();
  EXPECT_THAT(printouts(), ElementsAre("text"));
}

TEST_F(RealOutputs, ThePrintCommandGetsOnlyFinishedPrintoutsAndNeitherShellNorTerminal) {
  // The printout's path comes after the arguments, here as $3. `$$` stays the id of the script's
  // own shell inside the braces, so readlink shows that shell's input and output and not the pipe
  // to `cat`. Opening /dev/tty fails for a process without a controlling terminal, so "terminal"
  // must not appear in the log.
  print_with_script(R"({ echo "$1 $2"; cat "$3"; readlink /proc/$$/fd/0 /proc/$$/fd/1; } | cat >>log
                       if (: </dev/tty); then echo terminal >>log; fi)",
                    "$HOME  ;*");
  // Dropped without close(), so the command must not run for it.
  print("abandoned\n");
  print("finished\n")->close();
  // `$HOME` and `;*` arrive as written, with the two spaces only parting them, which shows that no
  // shell read the command line.
  EXPECT_EQ(read_file(directory.path() / "log"), "$HOME ;*\nfinished\n/dev/null\n/dev/null\n");
}

TEST_F(RealOutputs, ThePrintCommandGetsAPrintoutWithoutTheEjectAndLineEndThatEndIt) {
  print_with_script(R"(cat "$1" >handed; basename "$1" >name; echo "$1" >path)");
  // A last form feed goes together with the line end after it, and "\r\n" is handed over as "\n":
  // "page 1\r\n\f\r\n" becomes "page 1\n". A form feed between pages stays, a text without one at
  // its end is unchanged, and so is a printout that is nothing but the eject.
  const struct {
    std::string printout;
    std::string handed;
  } cases[] = {
      {"page 1\n\fpage 2\n\f\n", "page 1\n\fpage 2\n"},
      {"page 1\r\n\f\r\n", "page 1\n"},
      {"page 1\n\fpage 2\n\f", "page 1\n\fpage 2\n"},
      {"no eject at the end\n\n", "no eject at the end\n\n"},
      {"\f\n", "\f\n"},
  };
  // The copy may be made on another file system than the printout's.
  const char* const set_before = std::getenv("TMPDIR");
  // Copied now because setenv() may invalidate the pointer that getenv() returned.
  const std::optional<std::string> temporary_before =
      set_before == nullptr ? std::nullopt : std::optional<std::string>(set_before);
  ASSERT_EQ(setenv("TMPDIR", "/dev/shm", 1), 0);
  for (const auto& [printout, handed] : cases) {
    SCOPED_TRACE(printout);
    // Leaves one printout per case, so that the first entry of the directory is the one just made.
    fs::remove_all(settings.printed_directory);
    print(printout)->close();
    EXPECT_EQ(read_file(directory.path() / "handed"), handed);
    EXPECT_THAT(printouts(), ElementsAre(printout));
    const fs::path name = fs::directory_iterator(settings.printed_directory)->path().filename();
    // Even a copy must bear the printout's own file name.
    EXPECT_EQ(read_file(directory.path() / "name"), name.string() + '\n');
    std::string path = read_file(directory.path() / "path");
    // Drops the newline that `echo` wrote. Where the text was handed over unchanged, the path is
    // the printout's own and must still exist; otherwise it is the copy's and must be gone.
    path.pop_back();
    // A copy goes once it is printed; the printout stays.
    EXPECT_EQ(fs::exists(path), handed == printout) << path;
  }
  if (temporary_before) {
    setenv("TMPDIR", temporary_before->c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

TEST_F(RealOutputs, APrintCommandThatFailsCanBeTriedAgainAndThePrintoutStays) {
  print_with_script("test -e ready");
  const auto output = print("text");
  EXPECT_EQ(error_from([&] { output->close(); }), 25);
  write_file(directory.path() / "ready", "");
  // The same output runs the command again, and the single printout below shows that the retry
  // made no second file.
  output->close();
  EXPECT_THAT(printouts(), ElementsAre("text"));
}

TEST_F(RealOutputs, APrintCommandThatFailsSaysWhyInOneLine) {
  const auto reason = [&] {
    const auto output = print("text");
    try {
      output->close();
    } catch (const ProgramError& error) {
      EXPECT_EQ(error.number, ErrorNumber::device_fault);
      return std::string(error.what());
    }
    return std::string("no error");
  };
  const std::pair<std::string, std::string> commands[] = {
      {"no-such-print-command -o landscape", "no-such-print-command: not found"},
      {"/no/lp", "/no/lp: not found"},
      {"\"true", "print_command: a quotation mark is never closed"},
  };
  for (const auto& [command, expected] : commands) {
    settings.print_command = command;
    EXPECT_EQ(reason(), expected) << command;
  }
  // The first line of the script's error output that is not blank becomes the reason, with the tab
  // and the Esc each turned into a space. A silent script is described by its exit status or
  // signal, under the name of the program that was started, `sh`.
  const std::pair<std::string, std::string> scripts[] = {
      {R"(printf '\n  \nlp: The printer does not exist.\nlp: more\n' >&2; exit 1)",
       "lp: The printer does not exist."},
      {R"(printf 'a\tb\033[2J' >&2; exit 1)", "a b [2J"},
      {"exit 3", "sh: exit status 3"},
      {"kill $$", "sh: ended by signal 15"},
  };
  for (const auto& [script, expected] : scripts) {
    print_with_script(script);
    EXPECT_EQ(reason(), expected) << script;
  }
}

TEST_F(RealOutputs, ADeviceWithoutRoomIsOutOfPaperAndAMissingOneIsAFault) {
  settings.printer = "/dev/full";
  EXPECT_EQ(error_from([&] { print("x"); }), 27);
  settings.printer = directory.path() / "lp0";
  EXPECT_EQ(error_from([&] { print("x"); }), 25);
  // A missing device must not be created as an ordinary file by the attempt to open it.
  EXPECT_FALSE(fs::exists(settings.printer));
}

TEST_F(RealOutputs, APipeWithoutAReaderIsAFaultUntilOneComes) {
  print_to_pipe();
  EXPECT_EQ(error_from([&] { print("x"); }), 25);

  auto reader = std::make_unique<Reader>(settings.printer);
  const auto output = print("one ");
  EXPECT_TRUE(output->is_device());
  // Writing to a pipe without a reader raises SIGPIPE, which by default ends the process, so the
  // output has to turn it into an error.
  reader.reset();
  EXPECT_EQ(error_from([&] { output->write_some("two"); }), 25);

  reader = std::make_unique<Reader>(settings.printer);
  output->write_some("two");
  output->close();
  // "one " was never read, but the pipe keeps it while the output's end stays open, so the second
  // reader gets both parts.
  EXPECT_EQ(reader->take(), "one two");
}

TEST_F(RealOutputs, APrinterThatTakesNothingTimesOutByTheClockAndLosesNothing) {
  print_to_pipe();
  clock.tick = {};
  const Reader reader(settings.printer);
  const auto output = outputs.open_printer(settings);
  // 2 MiB is more than the pipe holds, so only a part is taken and the pipe is left full.
  const std::size_t taken = output->write_some(std::string(1 << 21, 'a'));
  EXPECT_EQ(error_from([&] { output->write_some("b"); }), 24);
  EXPECT_EQ(clock.slept(), settings.patience);

  // Exactly the bytes that were reported as taken arrive, without the "b" whose write timed out;
  // that one goes through once there is room.
  EXPECT_EQ(reader.take().size(), taken);
  output->write_some("b");
  EXPECT_EQ(reader.take(), "b");
}

// As after the operator's Enter to the printer error: the wait gives up again, and not for ever.
TEST_F(RealOutputs, APrinterThatStillTakesNothingAfterATimeOutTimesOutAgain) {
  print_to_pipe();
  clock.tick = {};
  const Reader reader(settings.printer);
  const auto output = outputs.open_printer(settings);
  output->write_some(std::string(1 << 21, 'a'));
  // Returns 0 at once where write_some() would wait for room.
  EXPECT_EQ(output->write_now("b"), 0U);
  clock.after_sleep = [&](auto slept) {
    // The fake clock makes sleeps cost no real time, so a wait without an end would hang the test.
    // Two waits need twice the patience, and this stops anything beyond three times.
    if (slept > 3 * settings.patience) throw std::runtime_error("the wait goes on for ever");
  };
  for (int wait = 1; wait <= 2; ++wait) {
    EXPECT_EQ(error_from([&] { output->wait_for_room(); }), 24);
    EXPECT_EQ(clock.slept(), wait * settings.patience);
  }
}

}  // namespace
}  // namespace havrel::testing
