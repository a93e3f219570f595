/*
 * Runs a real xterm on a private X server and works it with xdotool. Servers and terminals are
 * forked children whose process ids are set to -1 as soon as they are reaped, so that none is
 * signalled or waited for twice. Nearly everything that happens in another process is awaited by
 * polling a condition until a deadline. The screen is read by having xterm print it to a file,
 * which is then polled until it is complete.
 */
#include "system/x_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

namespace havrel::testing {
namespace {

using namespace std::chrono_literals;

/// A child that the kernel ends if the test dies first, so that no server outlives it.
template <typename Child>
pid_t start_child(Child child) {
  // The parent leaves here with the process id; the rest runs in the child alone. Standard error
  // stays as it was, so messages of the child still reach the test's output.
  const pid_t process = fork();
  if (process != 0) return process;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  const int nothing = open("/dev/null", O_RDWR);
  dup2(nothing, STDIN_FILENO);
  dup2(nothing, STDOUT_FILENO);
  child();
  // Reached only if child() returns. _exit keeps the copy of the test from running exit handlers
  // or flushing buffers that belong to the parent.
  _exit(127);
}

void end_child(pid_t& child) {
  // Covers a child that was not started or has already been reaped. It also keeps kill from
  // getting 0 or -1, which address whole groups of processes.
  if (child <= 0) return;
  kill(child, SIGTERM);
  exit_status_of(std::exchange(child, -1));
}

bool has_ended(pid_t child) {
  siginfo_t info{};
  // WNOWAIT leaves the child to be reaped, so that its exit status can still be fetched
  // afterwards. With WNOHANG a running child gives success and leaves si_pid at 0. An error counts
  // as ended, which lets a waiting loop finish.
  return waitid(P_PID, child, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid != 0;
}

std::vector<std::string> words_of(std::string_view text) {
  std::istringstream stream{std::string(text)};
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

Command xdotool(const VirtualDisplay& display, const Command& arguments) {
  // The time limit turns a call that hangs on a dead display into a failed one, so that the
  // caller's own deadline is looked at again.
  Command command{"/usr/bin/timeout", "10", "/usr/bin/env", "DISPLAY=" + display.name(), "xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return command;
}

}  // namespace

void wait_until(std::string_view what, const std::function<bool()>& condition,
                std::chrono::seconds patience) {
  const auto deadline = std::chrono::steady_clock::now() + patience;
  // The condition is tried at least once, whatever the patience. The time is looked at only
  // between tries, so a slow condition can overrun it.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      throw std::runtime_error("waited in vain for " + std::string(what));
    }
    std::this_thread::sleep_for(50ms);
  }
}

VirtualDisplay::VirtualDisplay() {
  // Servers started side by side by tests run in parallel can now and then hand out a display that
  // no client can open; such a one is ended and another started.
  for (int attempt = 1;; ++attempt) {
    start_server();
    const auto answers = [&] {
      return run_command(xdotool(*this, {"getdisplaygeometry"})).status == 0;
    };
    try {
      wait_until("the X server on " + name_, answers, 10s);
      return;
    } catch (const std::runtime_error&) {
      // A constructor that throws gets no destructor call, so the server has to be ended here
      // before the third failure is passed on. A server that reports no display number throws
      // outside this try and is not retried.
      end_child(server_);
      if (attempt == 3) throw;
    }
  }
}

void VirtualDisplay::start_server() {
  int ends[2];
  // Both ends close on exec. The server is given a duplicate, which does not inherit that flag and
  // so stays open in it.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for the X server");
  server_ = start_child([&] {
    // The server takes the first free display number and writes it here once it is ready.
    const int answer = dup(ends[1]);
    become({"/usr/bin/Xvfb", "-displayfd", std::to_string(answer), "-screen", "0", "1024x768x24",
            "-nolisten", "tcp"});
  });
  // With the parent's copy closed, a server that dies ends the read at once instead of leaving it
  // to the timeout.
  close(ends[1]);
  std::string number;
  pollfd answer{ends[0], POLLIN, 0};
  char byte = 0;
  // Stops at the newline, at the end of the pipe or after 20 seconds without a byte. The answer
  // "99" and a newline makes the name ":99".
  while (poll(&answer, 1, 20'000) > 0 && read(ends[0], &byte, 1) == 1 && byte != '\n') {
    number += byte;
  }
  close(ends[0]);
  if (number.empty()) {
    end_child(server_);
    throw std::runtime_error("Xvfb did not start");
  }
  name_ = ':' + number;
}

VirtualDisplay::~VirtualDisplay() { end_child(server_); }

Xterm::Xterm(const VirtualDisplay& display, const Command& command, const std::string& locale)
    : display_(display) {
  const std::string title = "xterm-" + std::to_string(getpid());
  // The emptied environment and a HOME in the temporary directory keep the settings of whoever
  // runs the test from changing this xterm.
  Command xterm{"/usr/bin/env", "-i", "DISPLAY=" + display.name(), "LANG=" + locale,
                "PATH=/usr/bin:/bin", "HOME=" + prints_.path().string(), "xterm", "-geometry",
                "80x25+0+0", "-title", title,
                // F12 makes xterm write its screen to a file.
                "-xrm", "XTerm*printFileImmediate: " + (prints_.path() / "screen").string(), "-xrm",
                "XTerm*VT100.translations: #override <Key>F12: print-immediate()", "-e"};
  // xterm takes everything after -e as the command to run, so no option may follow it.
  xterm.insert(xterm.end(), command.begin(), command.end());
  // An xterm that could not open the display ends before its window shows, and is started again.
  for (int attempt = 1;; ++attempt) {
    terminal_ = start_child([&] { become(xterm); });
    // Without a window manager, nothing else gives it the keyboard; that is possible once it shows.
    bool ended = false;
    wait_until("the xterm window", [&] {
      ended = has_ended(terminal_);
      // Ends the wait early; the exit is dealt with below, where a new attempt may be made.
      if (ended) return true;
      const Command search = xdotool(display, {"search", "--onlyvisible", "--name", title});
      const std::vector<std::string> found = words_of(run_command(search).output);
      return !found.empty() &&
             run_command(xdotool(display, {"windowfocus", found.front()})).status == 0;
    });
    if (!ended) return;
    const int status = exit_status_of(std::exchange(terminal_, -1));
    if (attempt == 3)
      throw std::runtime_error("xterm ended at once, status " + std::to_string(status));
  }
}

Xterm::~Xterm() { end_child(terminal_); }

void Xterm::run_xdotool(const Command& arguments) const { output_of(xdotool(display_, arguments)); }

void Xterm::press(std::string_view keys) {
  Command arguments{"key", "--delay", "30"};
  // Splits at blanks, so "alt+1 Return" becomes two key presses.
  for (const std::string& key : words_of(keys)) arguments.push_back(key);
  run_xdotool(arguments);
}

void Xterm::type(std::string_view text) {
  run_xdotool({"type", "--delay", "30", std::string(text)});
}

std::string Xterm::screen() {
  // The listing is completed before anything is removed, since removing files during the iteration
  // could affect what it returns. Without the removal an old print could pass for the new one.
  const std::vector<std::filesystem::directory_entry> earlier(
      std::filesystem::directory_iterator(prints_.path()), {});
  for (const auto& print : earlier) {
    if (print.path().filename().string().starts_with("screen")) std::filesystem::remove(print);
  }
  // The translation set at the start makes xterm act on this key itself, so the program inside
  // does not see it.
  press("F12");
  std::string shown;
  wait_until(
      "xterm to print its screen",
      [&] {
        for (const auto& print : std::filesystem::directory_iterator(prints_.path())) {
          if (!print.path().filename().string().starts_with("screen")) continue;
          shown = read_file(print.path());
          // A file caught while being written has fewer than 25 line ends and is read again on the
          // next try.
          if (std::ranges::count(shown, '\n') >= 25) return true;
        }
        return false;
      },
      10s);
  return shown;
}

void Xterm::wait_for(std::string_view text) {
  std::string shown;
  try {
    wait_until('"' + std::string(text) + '"', [&] {
      shown = screen();
      return shown.find(text) != std::string::npos;
    });
  } catch (const std::runtime_error& failure) {
    // Adds the last screen that was read, so the failure shows what stood there instead of the
    // text.
    throw std::runtime_error(failure.what() + ("\n" + shown));
  }
}

int Xterm::wait_for_exit() {
  wait_until("xterm to end", [&] { return has_ended(terminal_); });
  // Reaps the child and leaves -1, after which the destructor has nothing to do.
  return exit_status_of(std::exchange(terminal_, -1));
}

}  // namespace havrel::testing
