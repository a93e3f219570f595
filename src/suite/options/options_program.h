#pragma once

#include <string>

#include "frame/frame.h"
#include "frame/program.h"
#include "runtime/record.h"

namespace havrel {

/// KVBROPTS: asks for the options of the report named by `program_name`, and starts it with them.
class OptionsProgram final : public Program {
 public:
  explicit OptionsProgram(Frame& frame) : frame_(frame) {}

  std::string run() override;
  std::string shut_down_after_error() override { return leave(); }

 private:
  Record opening_selection(Record default_selection) const;
  std::string last_selection_item() const;
  std::string leave();

  Frame& frame_;
};

}  // namespace havrel
