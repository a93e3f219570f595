/*
 * Types keys into the real forms at pseudo-terminals and times the answers. An Operator keeps
 * three programs open on one agency and repeats one round of work, each step leaving its form
 * ready for the next round. Two operators, at a small and a large agency, take their rounds by
 * turns, and the medians are compared, so a step that slows with the number of records shows as a
 * higher ratio.
 */
#include <random>

#include "benchmarks.h"
#include "system/pseudo_terminal.h"

namespace havrel::bench {
namespace {

using testing::PseudoTerminal;

// Of 31 sorted times, the median is the 16th.
constexpr int rounds = 31;
constexpr std::string_view main_commands = "Search";
constexpr std::string_view record_commands = "Chg";

/// An operator at the three forms of one agency.
class Operator {
 public:
  // All three programs are started before the first wait. The rounds begin once each has drawn its
  // screen, so no start-up time gets into them.
  explicit Operator(const MadeUpAgency& agency)
      : agency_(agency),
        codes_(agency.command("KQDSCODE")),
        control_(agency.command("KQDCTRL")),
        tasks_(agency.command("KQDTASK")) {
    codes_.wait_for(main_commands);
    control_.wait_for("Task initial status");
    tasks_.wait_for(main_commands);
  }

  void work_one_round() {
    // Not the codes in use: the control form shows their descriptions already.
    const int status = between(statuses_in_use, agency_.status_codes());
    search_for_status(status);
    pick_status(status);
    // Stops short of the last job, because the step goes on to `job + 1`: of 100 jobs it gets 0 to
    // 98.
    change_task_of_next_job(between(0, agency_.jobs() - 1));
  }

  Timings search;
  Timings pick_list;
  Timings find_job;
  Timings next_job;
  Timings save_task;

 private:
  // `end` itself is never drawn.
  int between(int first, int end) { return std::uniform_int_distribution(first, end - 1)(random_); }

  // The answer must not be on the screen before the keys are sent, or the wait could end at once
  // and the time would mean nothing.
  static void press(PseudoTerminal& terminal, const std::string& keys, std::string_view answer) {
    terminal.type(keys);
    terminal.wait_for(answer);
  }

  /// Waits until the keys have put `value` on `row`, so that they are no part of the next time.
  static void key_in(PseudoTerminal& terminal, const std::string& keys, int row,
                     const std::string& value) {
    terminal.type(keys + value);
    terminal.wait_until(value, [&] { return terminal.row(row).find(value) != std::string::npos; });
  }

  void search_for_status(int status) {
    key_in(codes_, "<F4>", 7, status_code(status));
    search.time([&] { press(codes_, "<F9>", status_description(status)); });
    press(codes_, "<Esc>", main_commands);
  }

  void pick_status(int status) {
    key_in(control_, "<Home>", 4, status_code(status));
    pick_list.time([&] { press(control_, "<F2>", status_description(status)); });
    control_.type("<Esc>");
    control_.wait_until("the list to close", [&] { return !control_.shows("Pick list"); });
  }

  void change_task_of_next_job(int job) {
    key_in(tasks_, "<F4>" + client_code(job / jobs_per_client) + "<Enter>", 5, job_number(job));
    find_job.time([&] { press(tasks_, "<F9>", job_description(job)); });
    // Descriptions are numbered across clients: from job 99, the last of client 0, the key has to
    // lead to job 100, the first of client 1.
    next_job.time([&] { press(tasks_, "<F7>", job_description(job + 1)); });

    key_in(tasks_, "<F2><Enter>", 9, std::to_string(between(1000, 10'000)));
    // The save is known by the return of these commands, so they have to be gone before its key is
    // sent.
    tasks_.wait_until("the change", [&] { return !tasks_.shows(record_commands); });
    save_task.time([&] { press(tasks_, "<F9>", record_commands); });
    press(tasks_, "<Esc>", main_commands);
  }

  const MadeUpAgency& agency_;
  PseudoTerminal codes_;
  PseudoTerminal control_;
  PseudoTerminal tasks_;
  std::mt19937 random_{1};
};

Figure first_screen(const MadeUpAgency& agency) {
  Timings starts;
  for (int round = 0; round < rounds; ++round) {
    // Declared outside the timed work, so that closing the terminal is not part of the time.
    std::optional<PseudoTerminal> terminal;
    starts.time([&] { terminal.emplace(agency.command("KQDTASK")).wait_for(main_commands); });
  }
  return {"First screen of the task program", starts.median(), 50, "ms"};
}

}  // namespace

void measure_forms(Figures& figures, const MadeUpAgency& small, const MadeUpAgency& large) {
  figures.push_back(first_screen(large));

  Operator few(small);
  Operator many(large);
  for (int round = 0; round < rounds; ++round) {
    few.work_one_round();
    many.work_one_round();
  }
  const std::string sizes = count_text(large.size()) + " / " + count_text(small.size());
  const auto add = [&](const std::string& what, Timings Operator::*timings) {
    figures.push_back(ratio(what + ", " + sizes + " records", many.*timings, few.*timings, 1.5));
  };
  add("Search by key", &Operator::search);
  add("Pick list", &Operator::pick_list);
  add("Finding a job", &Operator::find_job);
  add("Stepping to the next job", &Operator::next_job);
  add("Saving a task", &Operator::save_task);
}

}  // namespace havrel::bench
