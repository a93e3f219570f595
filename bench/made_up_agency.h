#pragma once

#include <string>

#include "support/agency.h"
#include "system/child_process.h"

namespace havrel::bench {

inline constexpr int tasks_per_job = 10;
inline constexpr int jobs_per_client = 100;
/// Every tenth job has a ticket.
inline constexpr int jobs_per_ticket = 10;

/// An agency with `size` tasks, as many status codes up to 100,000, and a ticket for every tenth
/// job. Clients, jobs and status codes are numbered from 0, in the order of their keys.
class MadeUpAgency : public testing::Agency {
 public:
  explicit MadeUpAgency(int size);

  int size() const { return size_; }
  int jobs() const { return size_ / tasks_per_job; }
  int status_codes() const;
  int tickets() const { return jobs() / jobs_per_ticket; }

  /// Starts a program as the menu would; a report gets its selection, and may get a printer.
  testing::Command command(const std::string& program, const std::string& selection = "",
                           const std::string& printer = "") const;

 private:
  int size_;
};

std::string client_code(int client);
std::string job_number(int job);
std::string job_description(int job);
std::string status_code(int status);
std::string status_description(int status);
/// Whether the task of this number has the status that the control record holds tasks with.
bool is_held(int task);

}  // namespace havrel::bench
