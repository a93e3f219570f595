#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/clock.h"

namespace havrel {

/// An open report file, printout or printer. Failures are thrown as ProgramError; those of a
/// printer are errors 24, 25 and 27, after which the same call may be made again.
class Output {
 public:
  /// Lets go of the output without finishing it: a printout that was not closed is not printed.
  virtual ~Output() = default;

  /// True for a printer on a device or pipe, which takes code page 437 with CR LF, line by line.
  /// A file takes UTF-8 with LF.
  virtual bool is_device() const = 0;

  /// Writes at least one of `bytes` and tells how many, or throws having written none.
  virtual std::size_t write_some(std::string_view bytes) = 0;

  /// Writes what it can of `bytes` without waiting for a printer, which may be none of them, and
  /// tells how much; or throws having written none. A file takes them all.
  virtual std::size_t write_now(std::string_view bytes);

  /// After a printer took nothing: waits a little for it to take something again. Error 24 once it
  /// has taken nothing for as long as its patience lasts.
  virtual void wait_for_room() {}

  /// Makes what has been written survive a power cut, as far as this output can keep anything.
  virtual void make_durable() {}

  /// The name by which the operator finds a file; empty for a printer.
  virtual std::string name() const { return ""; }

  /// Takes back the last `count` bytes written, if this output can: a file can, a printer cannot.
  virtual bool take_back(std::size_t /*count*/) { return false; }

  /// Finishes the output: a file is on disk, and a printout has been given to the print command.
  virtual void close() = 0;
};

struct PrinterSettings {
  /// A device or pipe. If empty, each printout is a new file in `printed_directory`.
  std::string printer;
  /// Run on each such file when it is closed, without a shell; may be empty. Its words are
  /// separated by blanks, and a word that holds blanks stands in double quotes.
  std::string print_command;
  std::filesystem::path printed_directory;
  /// How long a device may take nothing before that is error 24.
  std::chrono::milliseconds patience = std::chrono::seconds(10);
};

/// Where reports go.
class Outputs {
 public:
  virtual ~Outputs() = default;

  /// Replaces the contents of the file at `path`.
  virtual std::unique_ptr<Output> open_report_file(const std::filesystem::path& path) = 0;

  virtual std::unique_ptr<Output> open_printer(const PrinterSettings& settings) = 0;
};

/// Waits for a printer, and names each printout, by `clock`.
class SystemOutputs final : public Outputs {
 public:
  explicit SystemOutputs(Clock& clock) : clock_(clock) {}

  std::unique_ptr<Output> open_report_file(const std::filesystem::path& path) override;
  std::unique_ptr<Output> open_printer(const PrinterSettings& settings) override;

 private:
  Clock& clock_;
};

}  // namespace havrel
