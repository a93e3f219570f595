#include <functional>
#include <string>
#include <vector>

#include "runtime/data_schema.h"
#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

using StartError = BusyAgency;

struct FailingStart {
  std::string error;
  std::function<void(HandoverBlock&)> adjust;
  /// Put in front of the program.
  Command limit = {};
};

// Started again with the block it was started with, a program that fails before the operator has
// given it a key fails again, and again: it has to end instead.
TEST_F(StartError, OfAProgramWhoseBlockNamesItselfEndsItWithAFailure) {
  const TemporaryDirectory damaged;
  write_file(database_path(damaged.path().string() + '/'), std::string(8192, 'x'));
  const std::vector<FailingStart> starts{
      {"Error 245", [](HandoverBlock& block) { block.start_state.clear(); }},
      {"Error 247", [](HandoverBlock& block) { block.suite_options = "short"; }},
      {"Error 53", [&](HandoverBlock& block) { block.data_path += "missing/"; }},
      {"Error 54", [&](HandoverBlock& block) { block.data_path = damaged.path().string() + '/'; }},
      {"Error 111", {}, {"/usr/bin/prlimit", "--nofile=30:30"}},
      {"Error 64", [](HandoverBlock& block) { block.suite_options.replace(1, 3, "A/B"); }},
  };
  for (const std::string program : {"KQDTASK", "KQPTKALL"}) {
    for (const auto& [error, adjust, limit] : starts) {
      // The task program has no report file to name.
      if (program == "KQDTASK" && error == "Error 64") continue;
      SCOPED_TRACE(program + ": " + error);
      Command command =
          this->command(program, 1, "SYYS               ZZZ010100123199    0001ZZZZ9999S",
                        [&](HandoverBlock& block) {
                          block.caller_program = program;
                          block.next_program = program;
                          if (adjust) adjust(block);
                        });
      command.insert(command.begin(), limit.begin(), limit.end());
      PseudoTerminal station(command);
      station.wait_for(error);
      station.wait_for("Press any key to continue.");
      station.type("<Enter>");
      EXPECT_EQ(station.wait_for_exit(), 1);
      EXPECT_TRUE(station.is_put_back());
    }
  }
}

TEST_F(StartError, OfAFormWhoseFilesAreDeclaredAbsentAndWhoseBlockNamesItselfEndsIt) {
  PseudoTerminal station(command("KQDTASK", 1, "", [](HandoverBlock& block) {
    block.caller_program = "KQDTASK";
    block.next_program = "KQDTASK";
    block.suite_options[160] = '0';
  }));
  station.wait_for("The Job Havrel files are not installed in this suite.");
  station.type("<Enter>");
  EXPECT_EQ(station.wait_for_exit(), 0);
  EXPECT_TRUE(station.is_put_back());
}

}  // namespace
}  // namespace havrel::testing
