#include "frame/error_trap.h"

#include <cstdlib>

#include "runtime/error_report.h"

namespace havrel {
namespace {

class ErrorTrap {
 public:
  ErrorTrap(Frame& frame, Program& program) : frame_(frame), program_(program) {}

  int run() {
    for (;;) {
      try {
        return go_on();
      } catch (const ProgramError& error) {
        if (!handle(error)) return EXIT_FAILURE;
      } catch (const std::exception& fault) {
        if (!handle(ProgramError(ErrorNumber::internal_error, fault.what()))) return EXIT_FAILURE;
      }
    }
  }

 private:
  int go_on() {
    if (!failed_) frame_.start_program();
    const std::string next = failed_ ? program_.shut_down_after_error() : program_.run();
    if (next.empty() || would_start_again(next)) return failed_ ? EXIT_FAILURE : EXIT_SUCCESS;

    frame_.files.release_locks();
    frame_.machine.terminal.hand_over();
    frame_.machine.process.start_program(next, format_handover_block(frame_.handover));
    return EXIT_SUCCESS;
  }

  /// A program that fails before the operator has given it a key fails on what its block and its
  /// surroundings are, which no shutdown mends: started again with the same block, it would fail
  /// again, and again, for ever.
  bool would_start_again(const std::string& next) const {
    return failed_at_start_ && next == frame_.machine.process.own_name();
  }

  /// False if the program is to end at once.
  bool handle(const ProgramError& error) {
    if (!failed_) failed_at_start_ = !frame_.screen.has_given_a_key();
    failed_ = true;
    if (reported_) return on_shutdown_error(error);
    on_program_error(error);
    return true;
  }

  void on_program_error(const ProgramError& error) {
    if (program_.handle_program_error(error)) return;
    rtm_report_error(frame_.screen, error, frame_.options.station_code);
    reported_ = true;
  }

  bool on_shutdown_error(const ProgramError& error) {
    frame_.screen.clear_message_lines();
    return rtm_read_error_answer(frame_.screen, error, frame_.options.station_code) != escape_key;
  }

  Frame& frame_;
  Program& program_;
  bool failed_ = false;
  bool failed_at_start_ = false;
  bool reported_ = false;
};

}  // namespace

int run_under_error_trap(Frame& frame, Program& program) { return ErrorTrap(frame, program).run(); }

}  // namespace havrel
