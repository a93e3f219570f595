#pragma once

#include <functional>
#include <set>
#include <string>

#include "platform/machine.h"
#include "support/fake_terminal.h"

namespace havrel::testing {

/// The build tree: `bin/`, `help/` and `sample/`.
std::filesystem::path build_directory();

class FakeClock final : public Clock {
 public:
  LocalTime time{2026, 3, 17, 14, 5};
  /// How much later each reading of `ticks` is; by default enough for every poll to be due.
  std::chrono::milliseconds tick{1000};
  /// Called after each sleep with the time slept so far, when another program may act.
  std::function<void(std::chrono::microseconds slept)> after_sleep = [](auto) {};

  LocalTime now() override { return time; }
  std::chrono::steady_clock::time_point ticks() override { return ticks_ += tick; }
  void sleep_for(std::chrono::microseconds duration) override {
    ticks_ += duration;
    slept_ += duration;
    after_sleep(slept_);
  }

  /// Moves `ticks` on without a sleep, as work would.
  void advance(std::chrono::microseconds duration) { ticks_ += duration; }
  std::chrono::microseconds slept() const { return slept_; }

 private:
  std::chrono::steady_clock::time_point ticks_;
  std::chrono::microseconds slept_{0};
};

class FakeProcess final : public Process {
 public:
  std::string handover_in;
  std::string program_name = "KQDTEST";
  std::filesystem::path home = build_directory();
  int open_file_limit = 1024;
  std::optional<std::size_t> memory = std::nullopt;
  std::set<std::string> missing_programs;

  /// The program that was started, if any, and what it was handed.
  std::string started;
  std::string handover_out;

  std::string handover_text() override { return handover_in; }
  std::string own_name() override { return program_name; }
  std::filesystem::path home_directory() override { return home; }
  bool can_open_files(int count) override { return count <= open_file_limit; }
  std::optional<std::size_t> memory_limit() override { return memory; }
  void start_program(const std::string& name, const std::string& handover) override;
};

/// Keeps what is printed in memory, as the bytes that a file or the printer would get.
class FakeOutputs final : public Outputs {
 public:
  std::string report_file;
  std::filesystem::path report_file_path;
  std::string printout;
  bool printer_is_device = false;
  /// A printout made while the printer, as a device, is open.
  std::string other_printout;
  bool printer_open = false;
  bool closed = false;

  /// Called before each open, write and close; a test throws from them to make that fail. A write
  /// takes at most one line.
  std::function<void()> before_open = [] {};
  std::function<void(std::string_view line)> before_write = [](std::string_view) {};
  std::function<void()> before_close = [] {};
  /// How much of what the printer is given it takes without waiting; by default all of it.
  std::function<std::size_t(std::string_view bytes)> printer_takes = [](std::string_view bytes) {
    return bytes.size();
  };

  std::unique_ptr<Output> open_report_file(const std::filesystem::path& path) override;
  std::unique_ptr<Output> open_printer(const PrinterSettings& settings) override;
};

struct FakeMachine {
  FakeTerminal terminal;
  FakeClock clock;
  FakeProcess process;
  FakeOutputs outputs;

  Machine parts() { return {terminal, clock, process, outputs}; }
};

}  // namespace havrel::testing
