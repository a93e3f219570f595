/*
 * Stands in for the processes, report files and printer of a real machine. Opened outputs write
 * into strings of the `FakeOutputs` that made them, so that object must outlive them, and its
 * hooks run before each step so that a test can make the step fail. A printer that is a device
 * differs from a file in that what it has taken cannot be taken back.
 */
#include "support/fake_machine.h"

#include <utility>

#include "platform/program_error.h"

namespace havrel::testing {
namespace {

class FakeOutput final : public Output {
 public:
  FakeOutput(FakeOutputs& owner, std::string& contents, bool device, std::string name = "")
      : owner_(owner), contents_(contents), device_(device), name_(std::move(name)) {
    // Runs before anything is changed, so an open that fails leaves the earlier contents and the
    // printer's state alone.
    owner.before_open();
    owner.closed = false;
    contents.clear();
    if (device) owner.printer_open = true;
  }
  FakeOutput(const FakeOutput&) = delete;
  ~FakeOutput() override {
    // The printer is free again when the output is destroyed, not when it is closed.
    if (device_) owner_.printer_open = false;
  }

  bool is_device() const override { return device_; }

  std::size_t write_some(std::string_view bytes) override {
    const std::size_t line_end = bytes.find('\n');
    // Stops after the first line end, so the hook sees one line at a time and can fail at a chosen
    // one.
    if (line_end != std::string_view::npos) bytes = bytes.substr(0, line_end + 1);
    owner_.before_write(bytes);
    contents_ += bytes;
    return bytes.size();
  }

  std::size_t write_now(std::string_view bytes) override {
    if (device_) bytes = bytes.substr(0, owner_.printer_takes(bytes));
    std::size_t written = 0;
    try {
      while (written < bytes.size()) written += write_some(bytes.substr(written));
    } catch (const ProgramError&) {
      // If the third line fails, a device reports the first two as written, and the error comes up
      // only when a call gets nothing out. A file loses those two lines again and throws at once.
      if (device_ && written > 0) return written;
      take_back(written);
      throw;
    }
    return written;
  }

  std::string name() const override { return name_; }

  bool take_back(std::size_t count) override {
    if (device_) return false;
    contents_.resize(contents_.size() - count);
    return true;
  }

  void close() override {
    owner_.before_close();
    owner_.closed = true;
  }

 private:
  FakeOutputs& owner_;
  std::string& contents_;
  bool device_;
  std::string name_;
};

}  // namespace

std::filesystem::path build_directory() { return HAVREL_BUILD_DIR; }

void FakeProcess::start_program(const std::string& name, const std::string& handover) {
  // Thrown before `started` is set, so a failed start leaves no trace of a next program.
  if (missing_programs.contains(name)) {
    throw ProgramError(ErrorNumber::program_missing, "", name, "start");
  }
  started = name;
  handover_out = handover;
}

std::unique_ptr<Output> FakeOutputs::open_report_file(const std::filesystem::path& path) {
  report_file_path = path;
  return std::make_unique<FakeOutput>(*this, report_file, false);
}

std::unique_ptr<Output> FakeOutputs::open_printer(const PrinterSettings& /*settings*/) {
  // A device serves one printout at a time; a second one goes to a file and leaves `printer_open`
  // untouched.
  if (printer_is_device && printer_open) {
    return std::make_unique<FakeOutput>(*this, other_printout, false, "printed/other.txt");
  }
  return std::make_unique<FakeOutput>(*this, printout, printer_is_device);
}

}  // namespace havrel::testing
