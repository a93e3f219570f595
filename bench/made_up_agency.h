#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/agency.h"
#include "system/child_process.h"

namespace havrel::bench {

/// The even agency has ten tasks a job in key order, a hundred jobs a client, 40 employees, a
/// status code for every ten tasks up to 100,000, a ticket for every tenth job and no categories
/// named on its control record. The uneven agency has jobs of 1 to 60 tasks of 120 categories and
/// clients of 1 to 100 jobs, a ticket for every job, ten categories named on its control record,
/// an employee for every 250 tasks, 60 departments, a status code for every 500 tasks, and long
/// accented names; its tasks are stored in no order.
enum class Shape { even, uneven };

inline constexpr int tasks_per_job = 10;
inline constexpr int jobs_per_client = 100;
/// In the even agency, every tenth job has a ticket.
inline constexpr int jobs_per_ticket = 10;
/// The even agency's open tasks have the first of its status codes, as many as this.
inline constexpr int statuses_in_use = 8;

/// What an agency's reports must show of it.
struct Census {
  int tasks = 0;
  int jobs = 0;
  int held_tasks = 0;
  int status_codes = 0;
  int tickets = 0;
  /// The client and job of the tasks that another station changes.
  std::string busy_job;
};

/// Takes all the records of one file, in the order in which they are to be stored.
using RecordSink = std::function<void(const FileDefinition&, const std::vector<std::string>&)>;

/// Numbers 0 to `count` - 1, as many characters long as `width`, with zeros in front.
std::string digits(int number, std::size_t width);
/// The records of numbers 0 to `count` - 1.
std::vector<std::string> numbered_records(int count, const std::function<std::string(int)>& record);

Census make_even_agency(int size, const RecordSink& store);
Census make_uneven_agency(int size, const RecordSink& store);

/// An agency of `size` tasks. With `keep`, it is made in a directory there, or taken as it is if
/// this build made it there before.
class MadeUpAgency : public testing::Agency {
 public:
  MadeUpAgency(Shape shape, int size, const std::optional<std::filesystem::path>& keep);

  /// "even" or "uneven".
  std::string name() const;
  const Census& census() const { return census_; }
  int size() const { return census_.tasks; }
  int jobs() const { return census_.jobs; }
  int status_codes() const { return census_.status_codes; }

  /// Starts a program as the menu would; a report gets its selection, and may get a printer.
  testing::Command command(const std::string& program, const std::string& selection = "",
                           const std::string& printer = "") const;

 private:
  Shape shape_;
  Census census_;
};

// The codes and names of the even agency. Clients, jobs and status codes are numbered from 0, in
// the order of their keys.
std::string client_code(int client);
std::string job_number(int job);
std::string job_description(int job);
std::string status_code(int status);
std::string status_description(int status);

}  // namespace havrel::bench
