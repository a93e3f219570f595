/*
 * Runs the installed programs as real system users on a pseudo-terminal and checks how they share
 * one data directory that belongs to a group. OfficeUsers makes the accounts and wraps a command
 * to run as one of them; InstalledOffice installs the build and makes the empty directory, so
 * `init` has to come before the menu is opened. One test lets two members take turns and then
 * looks at owners and permission bits; the other sends in a user from outside the group and
 * compares the messages. Both need root and are skipped without it.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/temporary_directory.h"
#include "system/pseudo_terminal.h"

namespace havrel::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::UnorderedElementsAre;

/// Two users of one group, made for the test and removed on every way out of it.
class OfficeUsers {
 public:
  OfficeUsers() {
    try {
      output_of({"/usr/sbin/groupadd", group});
      for (const std::string& user : users) {
        output_of({"/usr/sbin/useradd", "-M", "-N", "-g", group, "-s", "/bin/sh", user});
      }
    } catch (...) {
      // The destructor does not run for an object whose constructor throws, so a failure at the
      // second user, say, has to take back the group and the first user here.
      remove();
      throw;
    }
  }
  OfficeUsers(const OfficeUsers&) = delete;
  ~OfficeUsers() { remove(); }

  /// `command` run by `user`, with the umask that leaves the group no write access. Unlike
  /// runuser, setpriv becomes the command, whose program the terminal can then be asked.
  static Command as(const std::string& user, const Command& command) {
    // `sh -c` takes the first word after its script as $0 and the rest as $@, so {havrel,
    // "--data", data} is run word for word, blanks included, and exec carries the umask over to
    // it.
    Command wrapped{
        "/usr/bin/setpriv", "--reuid", user,      "--regid", group,
        "--init-groups",    "--",      "/bin/sh", "-c",      "umask 022 && exec \"$0\" \"$@\""};
    wrapped.insert(wrapped.end(), command.begin(), command.end());
    return wrapped;
  }

  static inline const std::string suffix = std::to_string(getpid());
  static inline const std::string group = "havrel-office-" + suffix;
  static inline const std::vector<std::string> users{"havrel-ann-" + suffix,
                                                     "havrel-ben-" + suffix};

 private:
  /// Whatever of them there is.
  static void remove() {
    // Users go first, as groupdel refuses a group that is still some user's primary group. The
    // outcomes are ignored, since after a failed constructor some of these names may not exist.
    for (const std::string& user : users) run_command({"/usr/sbin/userdel", user});
    run_command({"/usr/sbin/groupdel", group});
  }
};

/// The programs installed where those users can reach them, which the build tree may not let
/// them, and a data directory made as the README sets one up for an office, not yet filled.
struct InstalledOffice {
  InstalledOffice() {
    for (const fs::path& directory : {installed.path(), place.path()}) {
      fs::permissions(directory, fs::perms::others_read | fs::perms::others_exec,
                      fs::perm_options::add);
    }
    output_of({HAVREL_CMAKE, "--install", HAVREL_BUILD_DIR, "--prefix", installed.path()});
    // The 2 is the setgid bit, by which files and directories made inside take this directory's
    // group; 775 lets the group write and others only read and enter.
    output_of({"/usr/bin/install", "-d", "-g", OfficeUsers::group, "-m", "2775", data});
  }

  // Members are made in this order and destroyed in reverse: the group exists before the
  // constructor body names it, and the directories go before the users do.
  const OfficeUsers users;
  const TemporaryDirectory installed;
  const TemporaryDirectory place;
  const std::string havrel = installed.path() / "bin" / "havrel";
  const std::string data = place.path() / "havrel";
};

/// Shows the status code list on the screen, prints it, and leaves.
void show_and_print_from_the_menu(const Command& launcher) {
  PseudoTerminal terminal(launcher);
  terminal.wait_for("or a letter");
  terminal.type("P");
  terminal.wait_for("S=Screen  P=Printer");
  terminal.type("S<F9>");
  terminal.wait_until("the report on the screen", [&] {
    return terminal.program() == "KVBDISPL" && terminal.shows("STATUS CODE LIST");
  });
  terminal.type("<Esc>");
  // This text was on the screen before the report, and the menu's text before that, so the
  // program's name is asked for as well.
  terminal.wait_until("the options", [&] {
    return terminal.program() == "KVBROPTS" && terminal.shows("S=Screen  P=Printer");
  });
  terminal.type("P<F9>");
  terminal.wait_until("the printout and the menu", [&] {
    return terminal.program() == "PRQMENU" && terminal.shows("or a letter");
  });
  terminal.type("<Esc>");
  EXPECT_EQ(terminal.wait_for_exit(), 0) << terminal.screen();
}

std::string owner_of(const fs::path& path) {
  struct stat about {};
  EXPECT_EQ(stat(path.c_str(), &about), 0) << path;
  return output_of({"/usr/bin/id", "-nu", std::to_string(about.st_uid)});
}

TEST(SharedDirectory, TwoUsersOfOneGroupShowAndPrintInTurnOnOneStation) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can make the users and the group of an office.";
  const InstalledOffice office;
  const std::string& havrel = office.havrel;
  const std::string& data = office.data;
  const std::string& ann = OfficeUsers::users[0];
  const std::string& ben = OfficeUsers::users[1];
  output_of(OfficeUsers::as(ann, {havrel, "--data", data, "init"}));

  for (const std::string& user : {ann, ben, ann}) {
    SCOPED_TRACE(user);
    show_and_print_from_the_menu(OfficeUsers::as(user, {havrel, "--data", data}));
  }

  EXPECT_EQ(owner_of(data + "/REPORT.001"), ann + '\n');
  EXPECT_THAT(read_file(data + "/REPORT.001"), ::testing::HasSubstr("0 RECORDS PRINTED"));
  std::vector<std::string> owners;
  for (const fs::directory_entry& printout : fs::directory_iterator(data + "/printed")) {
    owners.push_back(owner_of(printout.path()));
    EXPECT_THAT(read_file(printout.path()), ::testing::HasSubstr("0 RECORDS PRINTED"));
  }
  // One printout a turn. The order in which a directory is read is unspecified, hence a comparison
  // that ignores it.
  EXPECT_THAT(owners, UnorderedElementsAre(ann + '\n', ben + '\n', ann + '\n'));

  for (const fs::directory_entry& made : fs::recursive_directory_iterator(data)) {
    // The programs ran with umask 022, which takes group write from newly made files, so they have
    // to set these bits themselves. Further bits do not matter, as the mask leaves only the needed
    // ones to compare.
    const fs::perms needed =
        made.is_directory() ? fs::perms::group_all : fs::perms::group_read | fs::perms::group_write;
    EXPECT_EQ(made.status().permissions() & needed, needed) << made.path();
  }
}

TEST(SharedDirectory, SomeoneOutsideTheGroupIsToldAtOnceThatNothingCanBeSaved) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can make the users and the group of an office.";
  const InstalledOffice office;
  const std::string& havrel = office.havrel;
  const std::string& data = office.data;
  output_of(OfficeUsers::as(OfficeUsers::users[0], {havrel, "--data", data, "init", "--sample"}));
  // With no group left but nogroup, this user falls under the last 5 of mode 2775: reading and
  // entering, but no writing.
  const auto as_outsider = [](const Command& command) {
    Command wrapped{"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups",
                    "--"};
    wrapped.insert(wrapped.end(), command.begin(), command.end());
    return wrapped;
  };

  for (const char* form : {"A", "F"}) {
    PseudoTerminal terminal(as_outsider({havrel, "--data", data}));
    terminal.wait_for("or a letter");
    terminal.type(form);
    terminal.wait_for("You have no write access to the data files.");
    terminal.type("<Enter>");
    terminal.wait_until("the form", [&] { return terminal.shows("<F1>"); });
    terminal.type("<Esc>");
    terminal.wait_for("or a letter");
    terminal.type("<Esc>");
    EXPECT_EQ(terminal.wait_for_exit(), 0) << terminal.screen();
  }

  PseudoTerminal member(OfficeUsers::as(OfficeUsers::users[1], {havrel, "--data", data}));
  member.wait_for("or a letter");
  member.type("F");
  member.wait_until("the form", [&] { return member.shows("<F1>"); });
  EXPECT_FALSE(member.shows("write access"));

  const Outcome load = run_command(
      as_outsider({havrel, "--data", data, "load", "CLIENT", office.installed.path() / "share"}));
  EXPECT_EQ(load.errors, "havrel: " + data + ": you have no write access to the data files\n");
  // The directory to be made does not exist yet, so the message names its parent, where the write
  // access is lacking.
  const Outcome init = run_command(as_outsider({havrel, "--data", data + "/new", "init"}));
  EXPECT_EQ(init.errors,
            "havrel: " + data + ": you have no write access to make the data directory in it\n");
}

}  // namespace
}  // namespace havrel::testing
