#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

/// A job of four tasks, the first of them shown in the task program at a terminal of one kind.
class ShiftedKeys : public BusyAgency {
 protected:
  PseudoTerminal& show_job(const std::string& type) {
    clerk_.emplace(command("KQDTASK", 1), standard_screen, type);
    clerk_->wait_for("<F1>=Add");
    clerk_->type("<F4>ACME<Enter>1<F9>");
    clerk_->wait_for("<F2>=Chg");
    return *clerk_;
  }

  const std::vector<std::string> tasks_ = put_tasks("ACME0001", 4, false);
  std::optional<PseudoTerminal> clerk_;
};

TEST_F(ShiftedKeys, AShiftedF5OnTheLinuxConsoleInRxvtOrThroughTmuxAsksNothingAndDeletesNothing) {
  for (const auto& [type, shift_f5] :
       {std::pair{"linux", "\033[28~"}, {"rxvt", "\033[28~"}, {"tmux-256color", "\033[1;2R"}}) {
    SCOPED_TRACE(type);
    PseudoTerminal& clerk = show_job(type);
    const int beeps = clerk.beeps();
    clerk.send(shift_f5);
    clerk.wait_until("a beep or a question",
                     [&] { return clerk.beeps() > beeps || clerk.shows("Should I delete"); });
    // Answered as if it had been the delete of one task: the Y is one more key that means nothing.
    clerk.type("y");
    clerk.wait_until("a second beep, or a delete",
                     [&] { return clerk.beeps() > beeps + 1 || stored_keys("ACME") != tasks_; });
    EXPECT_EQ(clerk.beeps(), beeps + 2);
    EXPECT_THAT(clerk.received(), Not(HasSubstr("Should I delete")));
    EXPECT_EQ(stored_keys("ACME"), tasks_);
    clerk_.reset();
  }
}

TEST_F(ShiftedKeys, AShiftedF3OnTheLinuxConsoleDeletesTheWholeJobOnceConfirmed) {
  PseudoTerminal& clerk = show_job("linux");
  clerk.send("\033[25~");
  clerk.wait_for("Should I delete this record? (Y/N)");
  clerk.type("y");
  clerk.wait_until("the job's tasks to go", [&] { return stored_keys("ACME").empty(); });
}

}  // namespace
}  // namespace havrel::testing
