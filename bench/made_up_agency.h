#pragma once

#include <string>

#include "support/agency.h"
#include "system/child_process.h"

namespace havrel::bench {

inline constexpr int tasks_per_job = 10;
inline constexpr int jobs_per_client = 100;

/// An agency with `size` tasks, and as many status codes. Clients, jobs and status codes are
/// numbered from 0, in the order of their keys.
class MadeUpAgency : public testing::Agency {
 public:
  explicit MadeUpAgency(int size);

  int size() const { return size_; }
  int jobs() const { return size_ / tasks_per_job; }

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

}  // namespace havrel::bench
