#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "faults/dice.h"
#include "faults/random_operator.h"
#include "frame/program_main.h"
#include "support/agency.h"
#include "support/fake_machine.h"

namespace havrel::testing {

/// A small agency whose records all fit together, and a station with a random operator. The
/// parameter is the seed. A hang ends in the time limit that every test has.
class RandomTest : public ::testing::TestWithParam<unsigned> {
 protected:
  RandomTest();

  /// Runs the program until it ends or the operator hangs up. Any error that reaches the error
  /// trap fails the test, unless it is among `excusable`.
  template <typename SomeProgram>
  void run(const std::string& handover_text) {
    machine.process.handover_in = handover_text;
    machine.process.started.clear();
    Frame frame({person, machine.clock, machine.process, machine.outputs});
    SomeProgram program(frame);
    run_watched(frame, program);
  }
  template <typename SomeProgram>
  void run(const HandoverBlock& handover) {
    run<SomeProgram>(format_handover_block(handover));
  }

  /// Adds damaged copies of the records of every file, and records that are nothing but noise.
  void put_random_records();

  Dice dice{GetParam()};
  Agency agency;
  FakeMachine machine;
  RandomOperator person{dice};
  std::set<ErrorNumber> excusable;

 private:
  void run_watched(Frame& frame, Program& program);
};

/// Seeds 1 to 4, which between them have each order of dates with and without estimating. The
/// environment variable HAVREL_SEEDS asks for more.
std::vector<unsigned> seeds();

/// Fails the test for each field of a record on file that does not stand as its kind says.
void expect_well_formed(Agency& agency, const FileDefinition& file);

}  // namespace havrel::testing
