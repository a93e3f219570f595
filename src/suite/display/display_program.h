#pragma once

#include <string>

#include "frame/frame.h"
#include "frame/program.h"

namespace havrel {

/// KVBDISPL: shows the station's report file on the whole terminal until Esc is pressed.
class DisplayProgram final : public Program {
 public:
  explicit DisplayProgram(Frame& frame) : frame_(frame) {}

  std::string run() override;
  std::string shut_down_after_error() override { return frame_.handover.next_program; }

 private:
  Frame& frame_;
};

}  // namespace havrel
