/*
 * Lets eight terminals save tasks at the same moment while a purge and a report run on the same
 * data, then compares what is stored with what was typed. The constructor opens the clerks once
 * for all rounds, while each round starts its own purge and report. `saved_` carries the expected
 * summaries from round to round, so a task lost in an early round still fails a later one.
 */
#include <deque>
#include <map>

#include "support/task_station.h"
#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::IsEmpty;
using ::testing::Le;

constexpr int clerk_count = 8;
constexpr int purge_station = 20;
constexpr int report_station = 21;

/// Eight clerks in the task program, each at work on the job of the station's number.
class ManyStations : public BusyAgency {
 protected:
  static constexpr int standing_tasks = 300;

  ManyStations() {
    put_tasks("BOLT0001", standing_tasks, false);
    for (int job = 1; job <= clerk_count; ++job) clerks_.emplace_back(command("KQDTASK", job));
    for (PseudoTerminal& clerk : clerks_) clerk.wait_for("<F1>=Add");
  }

  /// Starts a purge and a report, has all clerks save at once while those run, and checks the lot.
  void save_during_purge_and_report(int task, int hours,
                                    const std::function<std::string(const KeyedTask&)>& keys) {
    const std::vector<std::string> finished = put_tasks("DONE0001", 15, true);
    // Rounds that add raise this count and rounds that change do not: it is 0 in the first round,
    // 8 in the second and third, and 16 in the fourth.
    const int saved_before = static_cast<int>(saved_.size());
    // The range takes in the clerks' jobs too, whose tasks must stay because they are open.
    PseudoTerminal purge(command("KQFTASK", purge_station, "ACME0001ZZZZ9999YNNS"));
    PseudoTerminal report(
        command("KQPTKALL", report_station, "SYYS               ZZZ010100123199    0001ZZZZ9999S"));
    purge.wait_until("the purge to begin", [&] { return !purge.received().empty(); });

    // All keys go out before the first wait, so that the saves can overlap; typing and waiting in
    // one loop would make the clerks take turns.
    for (int job = 1; job <= clerk_count; ++job) clerks_[job - 1].type(keys({job, task, hours}));
    for (int job = 1; job <= clerk_count; ++job) {
      const KeyedTask keyed{job, task, hours};
      clerks_[job - 1].wait_for(keyed.acknowledgement());
      saved_[keyed.key()] = keyed.summary();
    }
    for (PseudoTerminal& clerk : clerks_) clerk.type("<Esc>");
    for (PseudoTerminal& clerk : clerks_) clerk.wait_for("<F1>=Add");
    for (PseudoTerminal* station : {&purge, &report}) {
      station->wait_until("the display", [&] { return station->program() == "KVBDISPL"; });
    }

    EXPECT_EQ(purged_keys(read_file(report_file(purge_station))), finished);
    EXPECT_THAT(stored_keys("DONE"), IsEmpty());

    const std::string list = read_file(report_file(report_station));
    EXPECT_EQ(times_in(list, "  BOLT-0001  "), standing_tasks);
    // The report may read before, between or after the saves of its round, so its count is only
    // bounded: the first round accepts 0 to 8.
    EXPECT_THAT(times_in(list, "  ACME-000"), AllOf(Ge(saved_before), Le(std::ssize(saved_))));

    std::vector<std::string> expected;
    for (const auto& [key, summary] : saved_) expected.push_back(summary);
    EXPECT_EQ(stored_summaries(), expected);
  }

 private:
  // A deque builds the terminals in place and does not move them as it grows, which matters
  // because a PseudoTerminal cannot be copied.
  std::deque<PseudoTerminal> clerks_;
  // A change overwrites the summary that the add left under the same key, and iteration gives the
  // summaries in key order for the final comparison.
  std::map<std::string, std::string> saved_;
};

TEST_F(ManyStations, LoseNoSaveWhileAReportAndAPurgeRun) {
  for (int task = 1; task <= 3; ++task) {
    SCOPED_TRACE("task " + std::to_string(task));
    save_during_purge_and_report(task, 10 + task, [](const KeyedTask& added) {
      return keys_to_begin_adding(added.job) + added.keys_to_add();
    });
    save_during_purge_and_report(task, 20 + task, [](const KeyedTask& changed) {
      return "<F4>ACME<Enter>" + std::to_string(changed.job) + "<Enter>" +
             std::to_string(changed.task) + "<F9><F2><Enter>" + std::to_string(changed.hours) +
             "<F9>";
    });
  }
  EXPECT_EQ(soundness(agency.data_path()), "ok");
}

}  // namespace
}  // namespace havrel::testing
