#include <array>
#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "support/task_station.h"
#include "system/busy_agency.h"

namespace havrel::testing {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAreArray;
using ::testing::IsSubsetOf;
using ::testing::IsSupersetOf;

/// The parameter is the signal that ends the programs. For SIGHUP the line is really dropped.
class SuddenEnd : public BusyAgency, public ::testing::WithParamInterface<int> {
 protected:
  int end_suddenly(PseudoTerminal& station) {
    if (GetParam() == SIGHUP) {
      station.hang_up();
    } else {
      station.send_signal(GetParam());
    }
    return station.wait_for_exit();
  }

  int random_up_to(int highest) { return std::uniform_int_distribution(0, highest)(random_); }

 private:
  std::mt19937 random_{static_cast<unsigned>(GetParam())};
};

TEST_P(SuddenEnd, OfTaskEntryLosesNoAcknowledgedSaveAndStoresNoHalfTask) {
  std::vector<std::string> keyed;
  std::vector<std::string> acknowledged;
  // Nothing else opens the database meanwhile: each program clears up after the one before.
  for (int job = 1; job <= jobs; ++job) {
    PseudoTerminal clerk(command("KQDTASK", 1));
    clerk.wait_for("<F1>=Add");
    const std::array<KeyedTask, 3> tasks{{{job, 1, 11}, {job, 2, 22}, {job, 3, 33}}};

    const auto start = std::chrono::steady_clock::now();
    clerk.type(keys_to_begin_adding(job) + tasks[0].keys_to_add());
    clerk.wait_for(tasks[0].acknowledgement());
    const auto one_save = std::chrono::steady_clock::now() - start;

    // Going by the first save, the moment falls within the next two on a machine of any speed.
    clerk.type(tasks[1].keys_to_add() + tasks[2].keys_to_add());
    std::this_thread::sleep_for(one_save * random_up_to(200) / 100);
    EXPECT_EQ(end_suddenly(clerk), 128 + GetParam());

    for (const KeyedTask& task : tasks) {
      keyed.push_back(task.summary());
      if (clerk.shows(task.acknowledgement())) acknowledged.push_back(task.summary());
    }
  }
  ASSERT_GE(std::ssize(acknowledged), jobs);
  EXPECT_THAT(stored_summaries(), IsSupersetOf(acknowledged));
  EXPECT_THAT(stored_summaries(), IsSubsetOf(keyed));
  EXPECT_EQ(soundness(agency.data_path()), "ok");
}

TEST_P(SuddenEnd, OfThePurgeLeavesAtMostOneDeletedTaskUnlisted) {
  const std::vector<std::string> before = put_tasks("DONE0001", 150, true);
  for (int station = 1; station <= 8; ++station) {
    const auto listed = [&] {
      const auto listing = report_file(station);
      return purged_keys(std::filesystem::exists(listing) ? read_file(listing) : "");
    };
    PseudoTerminal purge(command("KQFTASK", station, "DONE0001DONE0001NNNS"));
    const int lines = 1 + random_up_to(20);
    purge.wait_until("the listing to grow", [&] { return std::ssize(listed()) >= lines; });
    end_suddenly(purge);

    const std::vector<std::string> left = stored_keys("DONE");
    const auto first_left = before.end() - std::ssize(left);
    EXPECT_THAT(left, ElementsAreArray(first_left, before.end()));
    ASSERT_NE(first_left, before.begin());
    EXPECT_THAT(listed(), AnyOf(ElementsAreArray(before.begin(), first_left),
                                ElementsAreArray(before.begin(), first_left - 1)));
    put_tasks("DONE0001", static_cast<int>(first_left - before.begin()), true);
  }
  EXPECT_EQ(soundness(agency.data_path()), "ok");
}

INSTANTIATE_TEST_SUITE_P(By, SuddenEnd, ::testing::Values(SIGKILL, SIGHUP), [](const auto& test) {
  return test.param == SIGKILL ? "Kill" : "HangUp";
});

}  // namespace
}  // namespace havrel::testing
