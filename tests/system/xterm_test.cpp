#include <gmock/gmock.h>

#include "system/office.h"
#include "system/x_terminal.h"

namespace havrel::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

/// `command` between two moments at the shell, in each of which one key is read raw into a file of
/// `directory`: "before" and "after". Each moment shows "waiting for" and its name once the key
/// can be read.
Command between_two_keys(const std::filesystem::path& directory, const Command& command) {
  Command script{"/bin/sh", "-c",
                 R"(key() { stty raw -echo; echo "waiting for $1"; head -c 2 > "$0/$1"; stty sane; }
                    key before; "$@"; echo $? > "$0/status"; key after)",
                 directory};
  script.insert(script.end(), command.begin(), command.end());
  return script;
}

/// What the shell read for `keys`. The key is pressed once xterm shows that the shell waits for it,
/// and so once xterm has taken in all that the program before wrote, such as how Alt is to be sent.
std::string read_at_the_shell(Xterm& xterm, const std::filesystem::path& file, const char* keys) {
  xterm.wait_for("waiting for " + file.filename().string());
  xterm.press(keys);
  wait_until(file.string(), [&] {
    return std::filesystem::exists(file) && std::filesystem::file_size(file) == 2;
  });
  return read_file(file);
}

TEST(StockXterm, TakesAltKeysForCommandsOnlyWhileAProgramRuns) {
  Office office(built_program("havrel"));
  const TemporaryDirectory shell;
  const VirtualDisplay display;
  Xterm xterm(display, between_two_keys(shell.path(), office.menu_command()), "C.UTF-8");
  // Its Alt sets the eighth bit, so Alt-1 is "±".
  EXPECT_EQ(read_at_the_shell(xterm, shell.path() / "before", "alt+1"), "±");

  xterm.wait_for("or a letter");
  xterm.type("F");
  xterm.wait_for("<F1>=Add");
  xterm.press("alt+1");
  xterm.wait_for("<F9>=Completed");
  xterm.type("WIP");
  xterm.press("Return");
  xterm.type("In progress");
  // An Esc and an Alt key that come in one burst are Alt twice, so the next waits for the Esc.
  const auto close = [&](const std::string& tool) {
    xterm.press("Escape");
    wait_until(tool + " closed", [&] { return xterm.screen().find(tool) == std::string::npos; });
  };
  xterm.press("alt+c");
  xterm.wait_for("Calculator");
  close("Calculator");
  xterm.press("alt+d");
  xterm.wait_for("Sun Mon Tue");
  close("Sun Mon Tue");
  xterm.press("alt+9");
  wait_until("the record", [&] {
    return office.query("SELECT rtrim(record) FROM KQSTCODE") ==
           std::vector<std::string>{"WIPIn progress"};
  });
  xterm.press("Escape");
  xterm.wait_for("<F1>=Add");
  xterm.press("Escape");
  xterm.wait_for("or a letter");
  xterm.press("Escape");

  EXPECT_EQ(read_at_the_shell(xterm, shell.path() / "after", "alt+1"), "±");
  EXPECT_EQ(read_file(shell.path() / "status"), "0\n");
  EXPECT_EQ(xterm.wait_for_exit(), 0);
}

// Taken as Esc and then a key, the one would drop the task being added, and the other leave the
// program for the one that the menu gives the letter B.
TEST(StockXterm, TakesAnAltKeyThatMeansNothingForNoKeyAtAll) {
  Office office(built_program("havrel"));
  const VirtualDisplay display;
  Xterm xterm(display, office.menu_command(), "C.UTF-8");
  xterm.wait_for("or a letter");
  xterm.type("A");
  xterm.wait_for("<F1>=Add");
  xterm.press("F1");
  xterm.wait_for("<F9>=Completed");
  xterm.type("ACM");
  xterm.press("alt+BackSpace");
  xterm.type("E");
  xterm.wait_for("Client       ACME");
  EXPECT_THAT(xterm.screen(), HasSubstr("<F9>=Completed"));

  xterm.press("Escape");
  xterm.wait_for("<F1>=Add");
  xterm.press("alt+b");
  xterm.press("F1");
  xterm.wait_for("<F9>=Completed");
  EXPECT_THAT(xterm.screen(), HasSubstr(" Tasks "));
}

}  // namespace
}  // namespace havrel::testing
