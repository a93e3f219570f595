#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace havrel {

/// The running program's place among the programs of the suite.
class Process {
 public:
  virtual ~Process() = default;

  /// The hand-over block that this program was started with, as text; empty without one.
  virtual std::string handover_text() = 0;

  /// The name by which `start_program` would start this program again.
  virtual std::string own_name() = 0;

  /// The directory that holds the programs' `bin/`, with `help/` and `sample/` beside it.
  virtual std::filesystem::path home_directory() = 0;

  /// Whether the process is allowed to have `count` files open at once.
  virtual bool can_open_files(int count) = 0;

  /// The most memory that the process may take, if that is limited.
  virtual std::optional<std::size_t> memory_limit() = 0;

  /// Replaces this program by `name`, a bare name of letters and digits, from the same directory.
  /// Throws ProgramError if it cannot. Only a fake returns.
  virtual void start_program(const std::string& name, const std::string& handover) = 0;
};

class SystemProcess final : public Process {
 public:
  std::string handover_text() override;
  std::string own_name() override;
  std::filesystem::path home_directory() override;
  bool can_open_files(int count) override;
  std::optional<std::size_t> memory_limit() override;
  void start_program(const std::string& name, const std::string& handover) override;
};

/// Whether `name` is letters and digits only, so that it cannot lead out of a directory.
bool is_bare_name(std::string_view name);

}  // namespace havrel
