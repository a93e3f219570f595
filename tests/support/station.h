#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>

#include "frame/handover_block.h"
#include "frame/program_main.h"
#include "support/fake_machine.h"

namespace havrel::testing {

/// A program on a fake machine, worked as an operator would: `start` and `press` return when the
/// program waits for a key again or has ended. The program has a thread of its own only so that it
/// can be left waiting; it and the test never run at the same time.
class Station : public FakeMachine {
 public:
  Station();
  ~Station() { hang_up(); }

  /// Hangs up on the program before, if it still runs.
  template <typename SomeProgram>
  void start(const HandoverBlock& handover) {
    start(run_program<SomeProgram>, format_handover_block(handover));
  }
  void start(int (*program)(const Machine&), std::string handover_text);

  /// See keys.h for how keys are written. Throws if the program has already ended.
  void press(std::string_view script);

  bool ended() const { return exit_status_.has_value(); }
  std::optional<int> exit_status() const { return exit_status_; }

  /// The program that was started next ("" if none), and the block that it was handed.
  const std::string& next_program() const { return process.started; }
  HandoverBlock handed_over() const { return parse_handover_block(process.handover_out); }

 private:
  enum class Turn { test, program };

  void give_turn(Turn to);
  void await_turn(Turn own);
  void let_program_run();
  void hang_up();

  std::thread thread_;
  std::mutex mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::test;
  bool hanging_up_ = false;
  std::optional<int> exit_status_;
  std::exception_ptr escaped_;
};

}  // namespace havrel::testing
