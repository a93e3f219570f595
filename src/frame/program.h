#pragma once

#include <string>

#include "platform/program_error.h"

namespace havrel {

/// A program of the suite, as the error trap sees it. Its constructor only sets members up: all
/// that can fail belongs in `run`.
class Program {
 public:
  Program() = default;
  Program(const Program&) = delete;
  virtual ~Program() = default;

  /// The main line. Returns the name of the program to start next, or "" to start none.
  virtual std::string run() = 0;

  /// True if the operator has already dealt with the error, so that it needs no report.
  virtual bool handle_program_error(const ProgramError& /*error*/) { return false; }

  /// Where the program goes on after an error, even one before `run`, and again after each
  /// further one. Returns the next program like `run`.
  virtual std::string shut_down_after_error() = 0;
};

}  // namespace havrel
