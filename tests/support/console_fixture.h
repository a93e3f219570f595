#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "runtime/console.h"
#include "support/fake_machine.h"

namespace havrel::testing {

/// A console on a fake terminal, for what draws and takes keys without a program around it.
class ConsoleFixture : public ::testing::Test {
 protected:
  static constexpr Colours window{0, 3};
  static constexpr Colours highlight{15, 4};

  /// Runs `dialogue` until it has used up `script` and waits again; `terminal` then shows what the
  /// operator sees.
  void leave_waiting(std::string_view script, const std::function<void()>& dialogue) {
    terminal.type(script);
    EXPECT_THROW(dialogue(), OutOfKeys) << script;
  }

  /// All that is shown in the highlight colours, run together.
  std::string highlighted() const {
    std::string text;
    for (int row = 1; row <= standard_screen.rows; ++row) {
      for (int column = 1; column <= standard_screen.columns; ++column) {
        const Cell& cell = terminal.grid()[{row, column}];
        if (cell.attribute == highlight.attribute()) text += cell.character;
      }
    }
    return text;
  }

  FakeTerminal terminal;
  FakeClock clock;
  Console console{terminal, clock, [] { return true; }};
};

}  // namespace havrel::testing
