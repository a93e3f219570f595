#include "platform/output.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "platform/group_sharing.h"
#include "platform/print_command.h"
#include "platform/program_error.h"

namespace havrel {
namespace {

/// A large report is written back to disk as it goes, so that its end does not wait for all of it
/// at once; on some file systems, every other station's save would wait with it.
constexpr std::uintmax_t writing_back_step = std::uintmax_t{8} << 20;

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

  bool has_room() const {
    pollfd watched{number_, POLLOUT, 0};
    return poll(&watched, 1, 0) > 0;
  }

  void wait_for_room(std::chrono::milliseconds longest) const {
    pollfd watched{number_, POLLOUT, 0};
    poll(&watched, 1, static_cast<int>(longest.count()));
  }

  /// What cannot be synchronised, such as /dev/null, has nothing to lose.
  int sync() const { return fdatasync(number_) == 0 || errno == EINVAL ? 0 : errno; }

  /// Has the disk start on what was written so far, without waiting for it. Only `sync` tells
  /// whether it got there.
  void start_writing_back() const { sync_file_range(number_, 0, 0, SYNC_FILE_RANGE_WRITE); }

  /// A report file or printout must be a file: anything else, such as a FIFO that nobody reads,
  /// could hold the program up for ever.
  bool is_regular_file() const {
    struct stat status {};
    return fstat(number_, &status) == 0 && S_ISREG(status.st_mode);
  }

  int set_blocking() const {
    const int flags = fcntl(number_, F_GETFL);
    return flags >= 0 && fcntl(number_, F_SETFL, flags & ~O_NONBLOCK) == 0 ? 0 : errno;
  }

  int cut_to(std::uintmax_t length) const {
    const auto size = static_cast<off_t>(length);
    return ftruncate(number_, size) == 0 && lseek(number_, size, SEEK_SET) == size ? 0 : errno;
  }

  int close() { return !is_open() || ::close(std::exchange(number_, -1)) == 0 ? 0 : errno; }

 private:
  int number_ = -1;
};

/// The report file, or a printout with the command that prints it.
class FileOutput final : public Output {
 public:
  FileOutput(std::filesystem::path path, int flags, std::string print_command = "")
      : path_(std::move(path)), print_command_(std::move(print_command)) {
    // Not blocking, so that a FIFO is refused rather than waited on until someone reads it.
    const int error = file_.open(path_, O_CREAT | O_NONBLOCK | flags);
    if (error == ENXIO || error == EISDIR || (error == 0 && !file_.is_regular_file())) {
      throw ProgramError(ErrorNumber::not_a_file, "it is not an ordinary file", path_, "open");
    }
    check(error, "open");
    check(file_.set_blocking(), "open");
    share_with_directory_group(path_);
  }

  bool is_device() const override { return false; }

  std::size_t write_some(std::string_view bytes) override {
    std::size_t written = 0;
    check(file_.write(bytes, written), "write");
    length_ += written;
    if (length_ - written_back_ >= writing_back_step) {
      file_.start_writing_back();
      written_back_ = length_;
    }
    return written;
  }

  std::size_t write_now(std::string_view bytes) override {
    std::size_t written = 0;
    try {
      while (written < bytes.size()) written += write_some(bytes.substr(written));
    } catch (const ProgramError&) {
      take_back(written);
      throw;
    }
    return written;
  }

  void make_durable() override { check(file_.sync(), "write"); }

  std::string name() const override { return path_.string(); }

  bool take_back(std::size_t count) override {
    if (file_.cut_to(length_ - count) != 0) return false;
    length_ -= count;
    written_back_ = std::min(written_back_, length_);
    return true;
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
  std::uintmax_t length_ = 0;
  std::uintmax_t written_back_ = 0;
};

class DeviceOutput final : public Output {
 public:
  DeviceOutput(const PrinterSettings& settings, Clock& clock)
      : name_(settings.printer), patience_(settings.patience), clock_(clock) {
    open();
  }

  bool is_device() const override { return true; }

  std::size_t write_some(std::string_view bytes) override {
    for (;;) {
      if (const std::size_t written = write_now(bytes); written > 0) return written;
      wait_for_room();
    }
  }

  std::size_t write_now(std::string_view bytes) override {
    if (!device_.is_open()) open();
    std::size_t written = 0;
    const int error = device_.write(bytes, written);
    if (error == EAGAIN) {
      if (!refused_since_) refused_since_ = clock_.ticks();
      return 0;
    }
    // A printer that was unplugged or switched off comes back as a new device.
    if (error == ENODEV) device_.close();
    check(error, "write");
    refused_since_.reset();
    return written;
  }

  void wait_for_room() override {
    // After a time-out the operator has asked to go on, and the printer has its patience again.
    if (!refused_since_) refused_since_ = clock_.ticks();
    for (;;) {
      if (refused_since_ && clock_.ticks() - *refused_since_ >= patience_) {
        refused_since_.reset();
        throw ProgramError(ErrorNumber::device_timeout, "", name_, "write");
      }
      clock_.sleep_for(std::chrono::milliseconds(2));
      // The parallel port's driver always claims to have room, a pipe only once it has.
      if (device_.has_room()) return;
    }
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
  /// Since when the device has taken nothing.
  std::optional<std::chrono::steady_clock::time_point> refused_since_;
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

std::size_t Output::write_now(std::string_view bytes) { return write_some(bytes); }

std::unique_ptr<Output> SystemOutputs::open_report_file(const std::filesystem::path& path) {
  return std::make_unique<FileOutput>(path, O_TRUNC);
}

std::unique_ptr<Output> SystemOutputs::open_printer(const PrinterSettings& settings) {
  if (settings.printer.empty()) return open_printout(settings, clock_.now());
  return std::make_unique<DeviceOutput>(settings, clock_);
}

}  // namespace havrel
