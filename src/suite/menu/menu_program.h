#pragma once

#include <string>

#include "frame/frame.h"
#include "frame/program.h"

namespace havrel {

/// PRQMENU: offers the module's programs, and opens on the one chosen last.
class MenuProgram final : public Program {
 public:
  explicit MenuProgram(Frame& frame) : frame_(frame) {}

  std::string run() override;
  std::string shut_down_after_error() override;

 private:
  /// False if the operator leaves instead.
  bool choose_entry();
  void draw_menu();
  std::string hand_over_to_choice();

  Frame& frame_;
  int current_ = 0;
  bool has_chosen_ = false;
};

}  // namespace havrel
