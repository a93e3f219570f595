/*
 * Measures report programs against plain database work, and how long another station's saves take
 * while a report is at work. Each function runs the programs on a made-up agency and appends its
 * results to the caller's figures. The runs that are compared with each other start on a settled
 * disk, and their lines are counted outside the timed part, so a list that came out short throws
 * instead of passing for a fast one. The purge uses up the tasks of the clients it is run on.
 */
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <stdexcept>

#include "benchmarks.h"
#include "platform/database.h"
#include "report_runs.h"
#include "reports/engine/selection_layouts.h"
#include "runtime/data_schema.h"
#include "runtime/text.h"
#include "system/pseudo_terminal.h"

namespace havrel::bench {
namespace {

using testing::PseudoTerminal;

constexpr int rounds = 5;
constexpr int tasks_per_client = tasks_per_job * jobs_per_client;

/// The columns of the two-line company list, in its order.
constexpr const char* hand_written_join = R"(
  SELECT substr(t.record, 1, 4), substr(c.record, 5, 27), substr(b.record, 4, 12),
         substr(t.record, 5, 4), substr(j.record, 56, 25), substr(s.record, 4, 12),
         substr(t.record, 18, 3), substr(e.record, 4, 12), substr(t.record, 49, 4),
         substr(t.record, 53, 6), substr(t.record, 12, 6), substr(t.record, 24, 6),
         substr(t.record, 30, 6)
  FROM KQMASTER t
  LEFT JOIN CLIENT c ON c.key_0 = substr(t.record, 1, 4)
  LEFT JOIN JOB j ON j.key_0 = substr(t.record, 1, 8)
  LEFT JOIN BILLCAT b ON b.key_0 = substr(t.record, 9, 3)
  LEFT JOIN KQSTCODE s ON s.key_0 = substr(t.record, 36, 3)
  LEFT JOIN EMPLOYEE e ON e.key_0 = substr(t.record, 21, 3)
  ORDER BY t.key_3)";

/// Every task, on two lines. The device is "S" for the report file or "P" for the printer.
std::string whole_company(char device) {
  return "SYYD" + std::string(company_selection::default_text.text) + device;
}

/// A pipe that takes no more than it can hold until it is emptied.
class SlowPrinter {
 public:
  // Opening the FIFO for both reading and writing does not wait for a partner, and gives the pipe
  // a reader for as long as this object lives. O_NONBLOCK lets print_a_page() return at once when
  // there is nothing to read.
  explicit SlowPrinter(const std::filesystem::path& path) {
    mkfifo(path.c_str(), 0600);
    pipe_ = open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
    if (pipe_ < 0) throw std::runtime_error("cannot make " + path.string());
  }
  // The object owns the descriptor, and a copy would close it a second time.
  SlowPrinter(const SlowPrinter&) = delete;
  ~SlowPrinter() { close(pipe_); }

  bool is_full() const {
    pollfd room{pipe_, POLLOUT, 0};
    // With a timeout of 0, poll looks once and returns 0 when the pipe has no room for a write.
    return poll(&room, 1, 0) == 0;
  }

  bool print_a_page() const {
    std::array<char, 8192> page{};
    // The bytes are dropped. On an empty pipe read returns -1, so the result is false.
    return read(pipe_, page.data(), page.size()) > 0;
  }

 private:
  int pipe_ = -1;
};

std::string all_of_client(int client) {
  return client_code(client) + "0001" + client_code(client) + "9999NNNS";
}

// The floor for the purge. No transaction is opened around the loop, so each delete is committed
// by itself. The task number within the key starts again at 001 for each job: task 0 is 001 of the
// first job, and task number tasks_per_job is 001 of the next. A delete that finds no row throws,
// as it would make the floor too low.
void delete_tasks_one_by_one(const MadeUpAgency& agency, int client) {
  SystemClock clock;
  Database database(database_path(agency.data_path()), {clock});
  Statement erase = database.prepare("DELETE FROM KQMASTER WHERE key_0 = ?1");
  for (int task = 0; task < tasks_per_client; ++task) {
    const std::string key = client_code(client) + job_number(task / tasks_per_job) +
                            right_aligned(std::to_string(1 + task % tasks_per_job), 3, '0');
    if (erase.start({key}).change() != Statement::Change::made) {
      throw std::runtime_error("no task " + key);
    }
  }
}

}  // namespace

void measure_company_list(Figures& figures, const MadeUpAgency& tenth, const MadeUpAgency& large) {
  const std::filesystem::path joined = large.directory() / "joined";
  const testing::Command shell{"/usr/bin/env", "sqlite3", database_path(large.data_path()),
                               ".output '" + joined.string() + "'", hand_written_join};
  Timings list;
  Timings tenth_list;
  Timings join;
  // Each round runs all three once, so a slow spell of the machine does not fall on one of them
  // alone.
  for (int round = 0; round < rounds; ++round) {
    time_on_a_settled_disk(list, [&] { run_report(large, "KQPTKALL", whole_company('S')); });
    time_on_a_settled_disk(tenth_list, [&] { run_report(tenth, "KQPTKALL", whole_company('S')); });
    time_on_a_settled_disk(join, [&] { testing::run_command(shell); });
  }
  // The files still hold what the last round wrote, with one matching line expected for each task.
  expect_lines(report_file(large), "Campaign", large.size());
  expect_lines(report_file(tenth), "Campaign", tenth.size());
  expect_lines(joined, "Campaign", large.size());

  const double resident = most_resident_mib(large, "KQPTKALL", whole_company('S'));

  figures.push_back(ratio("Company list / the sqlite3 shell's join", list, join, 1.0));
  // Ten times the tasks would give a ratio of 10 if the time grew exactly in step with the size.
  figures.push_back(ratio("Company list, 100,000 / 10,000 tasks", list, tenth_list, 12));
  figures.push_back({"Company list, resident memory", resident, 32, "MiB"});
}

// Takes three figures from one station: while a report runs, while it is blocked on a full pipe,
// and while it is suspended. Asking for a figure empties the timings, so each one covers its own
// stage.
void measure_saves_beside_a_report(Figures& figures, const MadeUpAgency& agency,
                                   std::chrono::milliseconds between_saves) {
  OtherStation other(agency);
  auto next_save = std::chrono::steady_clock::now();
  run_report(agency, "KQPTKALL", whole_company('S'), [&](const PseudoTerminal&) {
    if (std::chrono::steady_clock::now() < next_save) return;
    other.save();
    // The pause is counted from the end of the save, so a slow save is not followed by a burst
    // that catches up.
    next_save = std::chrono::steady_clock::now() + between_saves;
  });
  figures.push_back(other.longest_save("Longest save while a report runs"));

  const std::filesystem::path pipe = agency.directory() / "printer";
  // The pipe has to exist before the program starts. Being declared before the terminal, it is
  // also closed after it.
  const SlowPrinter printer(pipe);
  PseudoTerminal terminal(agency.command("KQPTKALL", whole_company('P'), pipe));
  terminal.wait_until("the printer to stall", [&] { return printer.is_full(); });
  for (int save = 0; save < 20; ++save) other.save();
  figures.push_back(other.longest_save("Longest save while it waits for the printer"));

  terminal.type("<F10>");
  terminal.wait_until("the report to be suspended", [&] {
    // The pipe is emptied first, a page at each look, and the screen is looked at once a read
    // finds nothing.
    return !printer.print_a_page() && terminal.shows("continue printing");
  });
  for (int save = 0; save < 20; ++save) other.save();
  figures.push_back(other.longest_save("Longest save while it is suspended"));
}

void measure_purge(Figures& figures, const MadeUpAgency& agency) {
  Timings purge;
  Timings bare;
  int client = 0;
  // Purged tasks do not come back, so each round takes two fresh clients: 0 and 1, then 2 and 3,
  // then 4 and 5. Client 6 is left for the purge below, so the agency needs at least seven.
  for (int round = 0; round < 3; ++round, client += 2) {
    time_on_a_settled_disk(purge, [&] { run_report(agency, "KQFTASK", all_of_client(client)); });
    expect_lines(report_file(agency), " ART ", tasks_per_client);
    time_on_a_settled_disk(bare, [&] { delete_tasks_one_by_one(agency, client + 1); });
  }
  figures.push_back(ratio("Purge of 1,000 tasks / bare durable deletes", purge, bare, 1.5));

  OtherStation other(agency);
  run_report(agency, "KQFTASK", all_of_client(client),
             [&](const PseudoTerminal&) { other.save(); });
  figures.push_back(other.longest_save("Longest save during the purge"));
}

}  // namespace havrel::bench
