/*
 * Works out the records of the even agency from plain numbers and hands them, file by file, to the
 * sink it is given. Keys, names and the held and completed states follow from a record's number,
 * so the census is counted without reading the database, and the benchmarks can tell which text a
 * program must show for a job or status. A task's due date, employee and estimates come from a
 * generator whose fixed seed gives the same agency each time.
 */
#include <algorithm>
#include <random>

#include "made_up_agency.h"
#include "runtime/text.h"

namespace havrel::bench {
namespace {

constexpr int employees = 40;
constexpr int tasks_per_status = 10;
/// As many as three characters make.
constexpr int most_statuses = 100'000;
// Has to stay below statuses_in_use, or is_held would be true of no task.
constexpr int hold_status = 1;

// Job 250 is the 51st of client 2, so its key is "0003" followed by "0051".
std::string client_job(int job) { return client_code(job / jobs_per_client) + job_number(job); }

std::string job(int number) {
  return testing::record_of(job_record::file,
                            {{job_record::client_job, client_job(number)},
                             {job_record::job_description, job_description(number)}});
}

bool is_completed(int task) { return task % 3 == 0; }

// Of tasks 0 to 23, numbers 1 and 17 are held; 9 has the same remainder but is completed.
bool is_held(int task) { return !is_completed(task) && task % statuses_in_use == hold_status; }

/// Due dates are scattered, so a list by due date meets the jobs in no order. Every third task is
/// completed.
std::string task(int number, std::mt19937& random) {
  // The draws run in a fixed order, as a braced list is evaluated from left to right. One draw
  // more or fewer shifts the values of all later tasks, and agencies_made has to change with it.
  const auto pick = [&](int count, std::size_t width) {
    return digits(static_cast<int>(1 + random() % count), width);
  };
  using namespace task_record;
  testing::FieldValues values{
      {task_record::client_job, bench::client_job(number / tasks_per_job)},
      {task_code, digits(1 + number % tasks_per_job, 3)},
      {due_month, pick(12, 2)},
      {due_day, pick(28, 2)},
      {due_year, pick(30, 2)},
      {department_code, "ART"},
      {employee_code, pick(employees, 3)},
      {in_month, "01"},
      {in_day, "01"},
      {in_year, "01"},
      {estimated_hours, pick(80, 4)},
      {estimated_amount, pick(9000, 6)},
  };
  if (is_completed(number)) {
    values.insert(values.end(),
                  {{completed_month, "06"}, {completed_day, "15"}, {completed_year, "20"}});
  } else {
    values.emplace_back(task_record::status_code, bench::status_code(number % statuses_in_use));
  }
  return testing::record_of(file, values);
}

std::string ticket(int number) {
  const int job = number * jobs_per_ticket;
  return testing::record_of(ticket_record::file,
                            {{ticket_record::client_job, client_job(job)},
                             {ticket_record::due_month, "06"},
                             {ticket_record::due_day, "30"},
                             {ticket_record::due_year, "26"},
                             {ticket_record::ordered_by, "Buyer " + std::to_string(job)},
                             {ticket_record::ticket_status, "P"}});
}

}  // namespace

Census make_even_agency(int size, const RecordSink& store) {
  const int jobs = size / tasks_per_job;
  Census census{.tasks = size,
                .jobs = jobs,
                .status_codes = std::min(size / tasks_per_status, most_statuses),
                .tickets = jobs / jobs_per_ticket,
                .busy_job = client_job(jobs - 1)};
  for (int task = 0; task < size; ++task) census.held_tasks += is_held(task) ? 1 : 0;

  std::mt19937 random(1);
  // The code that comes first here is the one that task() gives to the tasks is_held counts.
  store(control_record::file, {fitted(status_code(hold_status) + "<--------<-", 54) + "NX"});
  store(department_record::file, {"ARTArt"});
  store(employee_record::file, numbered_records(employees, [](int n) {
          return digits(n + 1, 3) + "Employee " + std::to_string(n);
        }));
  store(billing_category_record::file, numbered_records(tasks_per_job, [](int n) {
          return digits(n + 1, 3) + "Category " + std::to_string(n);
        }));
  store(status_code_record::file, numbered_records(census.status_codes, [](int n) {
          return status_code(n) + status_description(n);
        }));
  // Whole thousands of tasks give every job its client: 1,000 tasks make 100 jobs and one client.
  store(client_record::file, numbered_records(census.jobs / jobs_per_client, [](int n) {
          return client_code(n) + "Client " + std::to_string(n);
        }));
  store(job_record::file, numbered_records(census.jobs, job));
  store(task_record::file, numbered_records(size, [&](int n) { return task(n, random); }));
  store(ticket_record::file, numbered_records(census.tickets, ticket));
  return census;
}

std::string client_code(int client) { return digits(client + 1, 4); }
std::string job_number(int job) { return digits(job % jobs_per_client + 1, 4); }
std::string job_description(int job) { return "Campaign " + digits(job, 5); }

// Writes the number in base 47 with three signs. The signs stand in ascending ASCII order, so
// codes sort as their numbers do: 50 has the digits 0, 1 and 3 and becomes "!#%". Three signs
// reach 103,823 codes, and `at` throws for a number beyond them.
std::string status_code(int status) {
  // Letters and digits alone do not make 100,000 codes.
  constexpr std::string_view signs = "!#$%&*+-/0123456789=@ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr std::size_t base = signs.size();
  return {signs.at(status / base / base), signs[status / base % base], signs[status % base]};
}

std::string status_description(int status) { return "Stage " + digits(status, 5); }

}  // namespace havrel::bench
