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
      remove();
      throw;
    }
  }
  OfficeUsers(const OfficeUsers&) = delete;
  ~OfficeUsers() { remove(); }

  /// `command` run by `user`, with the umask that leaves the group no write access.
  static Command as(const std::string& user, const Command& command) {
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
    for (const std::string& user : users) run_command({"/usr/sbin/userdel", user});
    run_command({"/usr/sbin/groupdel", group});
  }
};

/// Prints the status code list from the menu, and leaves.
void print_from_the_menu(const Command& launcher) {
  PseudoTerminal terminal(launcher);
  terminal.wait_for("or a letter");
  terminal.type("P");
  terminal.wait_for("S=Screen  P=Printer");
  terminal.type("P<F9>");
  terminal.wait_until("the printout and the menu", [&] {
    return terminal.program() == "PRQMENU" && terminal.shows("or a letter");
  });
  terminal.type("<Esc>");
  EXPECT_EQ(terminal.wait_for_exit(), 0) << terminal.screen();
}

TEST(SharedDirectory, TwoUsersOfOneGroupPrintInTurnAfterTheSetUpOfTheReadme) {
  if (geteuid() != 0) GTEST_SKIP() << "Only root can make the users and the group of an office.";
  const OfficeUsers office;

  // The users must reach the programs, which the build tree may not let them.
  const TemporaryDirectory installed;
  const TemporaryDirectory place;
  for (const fs::path& directory : {installed.path(), place.path()}) {
    fs::permissions(directory, fs::perms::others_read | fs::perms::others_exec,
                    fs::perm_options::add);
  }
  output_of({HAVREL_CMAKE, "--install", HAVREL_BUILD_DIR, "--prefix", installed.path()});
  const std::string havrel = installed.path() / "bin" / "havrel";
  const std::string data = place.path() / "havrel";

  output_of({"/usr/bin/install", "-d", "-g", OfficeUsers::group, "-m", "2775", data});
  const std::string& ann = OfficeUsers::users[0];
  const std::string& ben = OfficeUsers::users[1];
  output_of(OfficeUsers::as(ann, {havrel, "--data", data, "init"}));
  output_of({"/bin/chmod", "-R", "g+w", data});

  print_from_the_menu(OfficeUsers::as(ann, {havrel, "--data", data, "--station", "001"}));
  print_from_the_menu(OfficeUsers::as(ben, {havrel, "--data", data, "--station", "002"}));

  std::vector<std::string> owners;
  for (const fs::directory_entry& printout : fs::directory_iterator(data + "/printed")) {
    struct stat about {};
    ASSERT_EQ(stat(printout.path().c_str(), &about), 0);
    owners.push_back(output_of({"/usr/bin/id", "-nu", std::to_string(about.st_uid)}));
    EXPECT_THAT(read_file(printout.path()), ::testing::HasSubstr("0 RECORDS PRINTED"));
  }
  EXPECT_THAT(owners, UnorderedElementsAre(ann + '\n', ben + '\n'));
}

}  // namespace
}  // namespace havrel::testing
