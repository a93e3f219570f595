#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "support/temporary_directory.h"
#include "system/child_process.h"

namespace havrel::testing {

/// Waits until `condition` holds; throws, naming `what`, after a while.
void wait_until(std::string_view what, const std::function<bool()>& condition,
                std::chrono::seconds patience = std::chrono::seconds(30));

/// An X server without a screen, on a display number of its own. It ends with this, and with the
/// test if that is killed.
class VirtualDisplay {
 public:
  VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  ~VirtualDisplay();

  /// As DISPLAY names it.
  const std::string& name() const { return name_; }

 private:
  void start_server();

  pid_t server_ = -1;
  std::string name_;
};

/// A stock xterm of 80 by 25 running `command`, typed at through the X server as a person would.
class Xterm {
 public:
  Xterm(const VirtualDisplay& display, const Command& command, const std::string& locale);
  Xterm(const Xterm&) = delete;
  ~Xterm();

  /// Presses keys named as xdotool names them: "alt+1 Return".
  void press(std::string_view keys);
  void type(std::string_view text);

  /// What xterm itself says its screen shows, row by row.
  std::string screen();
  void wait_for(std::string_view text);

  int wait_for_exit();

 private:
  void run_xdotool(const Command& arguments) const;

  const VirtualDisplay& display_;
  TemporaryDirectory prints_;
  pid_t terminal_ = -1;
};

}  // namespace havrel::testing
