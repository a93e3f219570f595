#include "platform/output.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/group_sharing.h"
#include "platform/print_command.h"
#include "platform/program_error.h"

namespace havrel {
namespace {

/// A file descriptor open for writing, which no other program inherits. Its calls return 0 or an
/// `errno` value.
class Descriptor {
 public:
  Descriptor() = default;
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() { close(); }

  bool is_open() const { return number_ >= 0; }

  int open(const std::filesystem::path& path, int flags) {
    number_ = ::open(path.c_str(), flags | O_WRONLY | O_CLOEXEC | O_NOCTTY, 0666);
    return is_open() ? 0 : errno;
  }

  int write(std::string_view bytes, std::size_t& written) const {
    // A pipe without a reader and a file at its size limit must be errors, not the program's death.
    const auto on_broken_pipe = std::signal(SIGPIPE, SIG_IGN);
    const auto on_size_limit = std::signal(SIGXFSZ, SIG_IGN);
    const ssize_t count = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
    const int error = count < 0 ? errno : 0;
    std::signal(SIGXFSZ, on_size_limit);
    std::signal(SIGPIPE, on_broken_pipe);
    if (count <= 0) return count == 0 ? EAGAIN : error;
    written = static_cast<std::size_t>(count);
    return 0;
  }

  void wait_for_room(std::chrono::milliseconds longest) const {
    pollfd watched{number_, POLLOUT, 0};
    poll(&watched, 1, static_cast<int>(longest.count()));
  }

  /// What cannot be synchronised, such as /dev/null, has nothing to lose.
  int sync() const { return fdatasync(number_) == 0 || errno == EINVAL ? 0 : errno; }

  int close() { return !is_open() || ::close(std::exchange(number_, -1)) == 0 ? 0 : errno; }

 private:
  int number_ = -1;
};

/// The report file, or a printout with the command that prints it.
class FileOutput final : public Output {
 public:
  FileOutput(std::filesystem::path path, int flags, std::string print_command = "")
      : path_(std::move(path)), print_command_(std::move(print_command)) {
    check(file_.open(path_, O_CREAT | flags), "open");
    share_with_directory_group(path_);
  }

  bool is_device() const override { return false; }

  std::size_t write_some(std::string_view bytes) override {
    std::size_t written = 0;
    check(file_.write(bytes, written), "write");
    return written;
  }

  void close() override {
    if (file_.is_open()) check(file_.sync(), "write");
    check(file_.close(), "close");
    run_print_command(print_command_, path_);
  }

 private:
  void check(int error, const char* function) const {
    if (error != 0) throw file_error(error, path_, function);
  }

  std::filesystem::path path_;
  std::string print_command_;
  Descriptor file_;
};

class DeviceOutput final : public Output {
 public:
  DeviceOutput(const PrinterSettings& settings, Clock& clock)
      : name_(settings.printer), patience_(settings.patience), clock_(clock) {
    open();
  }

  bool is_device() const override { return true; }

  std::size_t write_some(std::string_view bytes) override {
    if (!device_.is_open()) open();
    const auto deadline = clock_.ticks() + patience_;
    std::size_t written = 0;
    int error = 0;
    while ((error = device_.write(bytes, written)) == EAGAIN) {
      if (clock_.ticks() >= deadline) {
        throw ProgramError(ErrorNumber::device_timeout, "", name_, "write");
      }
      // Not poll: the parallel port's driver always claims to have room.
      clock_.sleep_for(std::chrono::milliseconds(2));
    }
    // A printer that was unplugged or switched off comes back as a new device.
    if (error == ENODEV) device_.close();
    check(error, "write");
    return written;
  }

  void close() override {
    // Closing a USB printer cancels the write that is still on its way.
    if (device_.is_open() && std::filesystem::is_character_file(name_)) {
      device_.wait_for_room(patience_);
    }
    check(device_.close(), "close");
  }

 private:
  void open() { check(device_.open(name_, O_NONBLOCK | O_APPEND), "open"); }

  void check(int error, const char* function) const {
    if (error == 0) return;
    throw ProgramError(error == ENOSPC ? ErrorNumber::out_of_paper : ErrorNumber::device_fault,
                       std::strerror(error), name_, function);
  }

  std::string name_;
  std::chrono::milliseconds patience_;
  Clock& clock_;
  Descriptor device_;
};

/// "20260317-140559"
std::string time_stamp(const LocalTime& now) {
  std::array<char, 32> text{};
  const int length = std::snprintf(text.data(), text.size(), "%04d%02d%02d-%02d%02d%02d", now.year,
                                   now.month, now.day, now.hour, now.minute, now.second);
  return {text.data(), static_cast<std::size_t>(length)};
}

std::unique_ptr<Output> open_printout(const PrinterSettings& settings, const LocalTime& now) {
  std::error_code failure;
  std::filesystem::create_directory(settings.printed_directory, failure);
  // Something else by that name is in the printer's way, and once it is moved the operator can
  // print again.
  if (failure.value() == EEXIST) {
    throw ProgramError(ErrorNumber::device_fault, "printed/ is not a directory",
                       settings.printed_directory, "create");
  }
  if (failure) throw file_error(failure.value(), settings.printed_directory, "create");
  share_with_directory_group(settings.printed_directory);

  const std::string stamp = time_stamp(now);
  for (int serial = 1;; ++serial) {
    const std::string name = stamp + '-' + std::to_string(serial) + ".txt";
    try {
      return std::make_unique<FileOutput>(settings.printed_directory / name, O_EXCL,
                                          settings.print_command);
    } catch (const ProgramError& error) {
      if (error.number != ErrorNumber::file_exists) throw;
    }
  }
}

}  // namespace

std::unique_ptr<Output> SystemOutputs::open_report_file(const std::filesystem::path& path) {
  return std::make_unique<FileOutput>(path, O_TRUNC);
}

std::unique_ptr<Output> SystemOutputs::open_printer(const PrinterSettings& settings) {
  if (settings.printer.empty()) return open_printout(settings, clock_.now());
  return std::make_unique<DeviceOutput>(settings, clock_);
}

}  // namespace havrel
