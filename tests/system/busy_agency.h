#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

#include "support/agency.h"
#include "system/pseudo_terminal.h"

namespace havrel::testing {

/// A task of client ACME as a clerk keys it. The other fields are the same in all of them.
struct KeyedTask {
  int job = 0;
  int task = 0;
  int hours = 0;

  std::string key() const;
  /// From the task field to the save.
  std::string keys_to_add() const;
  /// How its line in the task window begins. The program shows that line only after the save.
  std::string acknowledgement() const;
  /// The record, up to the time of the change, and its hours.
  std::string summary() const;
};

/// An agency whose stations run the real programs. Client ACME has `jobs` jobs and no tasks yet.
class BusyAgency : public ::testing::Test {
 protected:
  static constexpr int jobs = 12;

  BusyAgency();

  /// Starts `program` as the menu would, except that it has no caller to return to, and with what
  /// `adjust` changes in the hand-over block.
  Command command(const std::string& program, int station, const std::string& selection = "",
                  const std::function<void(HandoverBlock&)>& adjust = {});
  std::filesystem::path report_file(int station) const;

  /// Gives a job that is not on file the tasks 001 to `count`, and returns their keys.
  std::vector<std::string> put_tasks(const std::string& client_job, int count, bool completed);

  std::vector<std::string> stored_keys(const std::string& client);
  /// ACME's tasks, in the form of `KeyedTask::summary`.
  std::vector<std::string> stored_summaries();

  Agency agency;
};

/// Takes the task program from its command line to the task field of a new task of `job`.
std::string keys_to_begin_adding(int job);

/// How many times `part` is in `text`.
int times_in(std::string_view text, std::string_view part);

/// The keys of the tasks that a purge's listing names.
std::vector<std::string> purged_keys(const std::string& listing);

}  // namespace havrel::testing
