/*
 * Checks the services of a Frame directly, without running a program: screen rows and prompts,
 * file access around a key wait, the file handle limit and file numbers. The fixture puts a
 * formatted handover block into a fake process and builds the Frame from that machine, so the
 * tests can act on the terminal and the process underneath it.
 */
#include "frame/frame.h"

#include "support/errors.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

class Frames : public ::testing::Test {
 protected:
  Machine within_the_suite() {
    machine.process.handover_in = format_handover_block(agency.handover());
    return machine.parts();
  }

  Agency agency;
  FakeMachine machine;
  FakeTerminal& terminal = machine.terminal;
  // Must stay the last member: its initialiser reads agency and machine, which have to be
  // constructed before it.
  Frame frame{within_the_suite()};
};

TEST_F(Frames, KeepTheTitleAndTheStationOnTheFirstRow) {
  frame.handover.screen_title = "Task Entry";
  frame.screen.clear_screen_with_header();
  frame.screen.refresh();
  EXPECT_THAT(terminal.row(1), ::testing::MatchesRegex(" Job Havrel +Task Entry +Station 001"));
  EXPECT_EQ(frame.screen.cursor(), (Position{3, 1}));
  EXPECT_EQ(frame.screen.colours(), agency.options.normal);
}

TEST_F(Frames, PromptOnTheLastRowAndTakeOnlyAFreshEnterOrEscape) {
  // The x lands in column 79 and the y in column 80. After the prompt the x is gone and the y
  // still stands.
  frame.screen.print_at({24, 79}, "xy");
  terminal.type_ahead("<Enter>");
  terminal.type("<F1><Esc>");
  std::string shown;
  terminal.when_shown("Sure?", [&] { shown = terminal.row(25); });
  EXPECT_EQ(frame.screen.prompt_enter_or_escape("Sure?"), escape_key);
  // Centred in 80 columns: (80 - 5) / 2 gives 37 blanks.
  EXPECT_EQ(shown, std::string(37, ' ') + "Sure?");
  EXPECT_EQ(terminal.take_beeps(), 1);

  frame.screen.print("next");
  frame.screen.refresh();
  EXPECT_EQ(terminal.row(24), std::string(79, ' ') + "y");
  EXPECT_EQ(terminal.row(25), "next");
  EXPECT_EQ((terminal.grid()[{25, 1}].attribute), agency.options.prompt.attribute());
}

TEST_F(Frames, HoldNoLockWhileWaitingForAKey) {
  ClientFile clients(frame.files);
  clients.open();
  EXPECT_FALSE(clients.look_up("ACME"));
  // Runs in the middle of the wait and writes as another station would. The write needs the
  // earlier look-up to hold no lock, and the second look-up must see the new record.
  terminal.on_out_of_keys = [&] {
    agency.put(client_record::file, "ACME");
    terminal.type("k");
  };
  frame.screen.wait_any_key();
  EXPECT_TRUE(clients.look_up("ACME"));
}

TEST_F(Frames, AnswerForTheFileHandleLimitWithAStatus) {
  using enum HandleStatus;
  machine.process.open_file_limit = 255;
  // The order matters, since the calls share state: 0 restores a saved limit, so it succeeds once
  // after 20 and then finds nothing saved. 19 and 256 lie just outside the accepted 20 to 255.
  const std::pair<int, HandleStatus> calls[] = {
      {19, bad_count}, {256, bad_count},   {0, nothing_saved}, {20, done},
      {0, done},       {0, nothing_saved}, {255, done}};
  for (const auto& [count, status] : calls) {
    EXPECT_EQ(frame.file_handles.set_file_handle_limit(count), status) << count;
  }
  machine.process.open_file_limit = 39;
  EXPECT_EQ(error_from([&] { frame.file_handles.enlarge(); }), 111);
}

TEST_F(Frames, RaiseAnErrorWhenNoFileNumberIsFree) {
  frame.handover.file_number_table.assign(256, 1);
  EXPECT_EQ(error_from([&] { get_free_file_number(frame.handover, 1); }), 246);
}

}  // namespace
}  // namespace havrel::testing
