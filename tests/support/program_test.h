/*
 * Base fixture for tests that run a program on a fake station: a test starts the program with the
 * agency's hand-over block, presses keys and looks at the screen.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/agency.h"
#include "support/station.h"

namespace havrel::testing {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

/// An agency with one station, at 14:05 on 17 March 2026.
class ProgramTest : public ::testing::Test {
 protected:
  template <typename SomeProgram>
  void start() {
    station.start<SomeProgram>(agency.handover());
  }
  void press(std::string_view script) { station.press(script); }

  Agency agency;
  Station station;
  // Another name for the station's own terminal, not a copy of it.
  FakeTerminal& screen = station.terminal;
};

}  // namespace havrel::testing
