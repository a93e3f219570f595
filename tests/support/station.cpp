/*
 * Runs a program on a second thread, but in turns with the test. `turn_`, guarded by the mutex,
 * says who may run: the test gives the turn away and sleeps until the program runs out of keys or
 * ends. To abandon a waiting program, `hang_up` wakes it with a flag set that makes it throw
 * `OutOfKeys` and unwind.
 */
#include "support/station.h"

#include <stdexcept>
#include <utility>

namespace havrel::testing {

Station::Station() {
  terminal.on_out_of_keys = [this] {
    give_turn(Turn::test);
    await_turn(Turn::program);
    if (hanging_up_) throw OutOfKeys{};
  };
}

void Station::start(int (*program)(const Machine&), std::string handover_text) {
  hang_up();
  exit_status_.reset();
  process.started.clear();
  process.handover_in = std::move(handover_text);
  thread_ = std::thread([this, program] {
    await_turn(Turn::program);
    int status = -1;
    try {
      status = program(parts());
    } catch (const OutOfKeys&) {
    } catch (...) {
      escaped_ = std::current_exception();
    }
    // Set before the turn goes back, so that `ended` is true when the test wakes. The status stays
    // -1 if an exception ended the program.
    exit_status_ = status;
    give_turn(Turn::test);
  });
  let_program_run();
}

void Station::press(std::string_view script) {
  if (!thread_.joinable() || ended()) {
    throw std::logic_error("no program is there to take " + std::string(script));
  }
  terminal.type(script);
  let_program_run();
}

void Station::give_turn(Turn to) {
  const std::lock_guard lock(mutex_);
  turn_ = to;
  turn_changed_.notify_all();
}

void Station::await_turn(Turn own) {
  std::unique_lock lock(mutex_);
  turn_changed_.wait(lock, [&] { return turn_ == own; });
}

void Station::let_program_run() {
  give_turn(Turn::program);
  await_turn(Turn::test);
  // The exchange empties `escaped_`, so one exception is not thrown again at the next turn.
  if (escaped_) std::rethrow_exception(std::exchange(escaped_, nullptr));
}

void Station::hang_up() {
  if (!thread_.joinable()) return;
  hanging_up_ = true;
  // A program that has ended waits for no turn; its thread only has to be joined.
  if (!ended()) give_turn(Turn::program);
  thread_.join();
  hanging_up_ = false;
  turn_ = Turn::test;
}

}  // namespace havrel::testing
