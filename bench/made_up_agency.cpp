#include "made_up_agency.h"

#include <algorithm>
#include <random>
#include <stdexcept>

#include "runtime/text.h"

namespace havrel::bench {
namespace {

constexpr int employees = 40;
constexpr int statuses_in_use = 8;
/// As many as three characters make.
constexpr int most_statuses = 100'000;

std::string digits(std::size_t number, std::size_t width) {
  return right_aligned(std::to_string(number), width, '0');
}

std::string client_job(int job) { return client_code(job / jobs_per_client) + job_number(job); }

std::string job(int number) {
  return testing::record_of(job_record::file,
                            {{job_record::client_job, client_job(number)},
                             {job_record::job_description, job_description(number)}});
}

constexpr int hold_status = 1;

bool is_completed(int task) { return task % 3 == 0; }

/// Due dates are scattered, so a list by due date meets the jobs in no order. Every third task is
/// completed.
std::string task(int number, std::mt19937& random) {
  const auto pick = [&](int count, std::size_t width) {
    return digits(1 + random() % count, width);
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

void fill(FileGateway& files, const FileDefinition& definition, int count,
          const std::function<std::string(int)>& record) {
  DataFile file(files, definition);
  file.open();
  files.in_one_transaction([&] {
    for (int number = 0; number < count; ++number) {
      file.record().assign(record(number));
      if (file.access(file_op_add) != file_status_ok) throw std::logic_error("a key came twice");
    }
  });
}

}  // namespace

MadeUpAgency::MadeUpAgency(int size) : size_(size) {
  FileGateway files(data_path(), options, {clock});
  std::mt19937 random(1);
  fill(files, control_record::file, 1,
       [](int) { return fitted(status_code(hold_status) + "<--------<-", 54) + "NX"; });
  fill(files, department_record::file, 1, [](int) { return "ARTArt"; });
  fill(files, employee_record::file, employees,
       [](int n) { return digits(n + 1, 3) + "Employee " + std::to_string(n); });
  fill(files, billing_category_record::file, tasks_per_job,
       [](int n) { return digits(n + 1, 3) + "Category " + std::to_string(n); });
  fill(files, status_code_record::file, status_codes(),
       [](int n) { return status_code(n) + status_description(n); });
  fill(files, client_record::file, jobs() / jobs_per_client,
       [](int n) { return client_code(n) + "Client " + std::to_string(n); });
  fill(files, job_record::file, jobs(), job);
  fill(files, task_record::file, size, [&](int n) { return task(n, random); });
  fill(files, ticket_record::file, jobs() / jobs_per_ticket, ticket);
}

int MadeUpAgency::status_codes() const { return std::min(size_, most_statuses); }

testing::Command MadeUpAgency::command(const std::string& program, const std::string& selection,
                                       const std::string& printer) const {
  HandoverBlock block = handover();
  block.report_selection = selection;
  block.set_suite_item("printer", printer);
  return {"/usr/bin/env", "HAVREL_HANDOVER=" + format_handover_block(block),
          testing::built_program(program)};
}

std::string client_code(int client) { return digits(client + 1, 4); }
std::string job_number(int job) { return digits(job % jobs_per_client + 1, 4); }
std::string job_description(int job) { return "Campaign " + digits(job, 5); }

std::string status_code(int status) {
  // Letters and digits alone do not make 100,000 codes.
  constexpr std::string_view signs = "!#$%&*+-/0123456789=@ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  constexpr std::size_t base = signs.size();
  return {signs.at(status / base / base), signs[status / base % base], signs[status % base]};
}

std::string status_description(int status) { return "Stage " + digits(status, 5); }

bool is_held(int task) { return !is_completed(task) && task % statuses_in_use == hold_status; }

}  // namespace havrel::bench
