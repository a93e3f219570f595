#include "reports/lists/list_test.h"
#include "runtime/text.h"

namespace havrel::testing {
namespace {

/// Many jobs and codes, met in no order by the lists in due order, and several more tasks than
/// what the lists remember when memory is short.
class ListsRemembering : public ListTest {
 protected:
  void SetUp() override {
    const auto code = [](int number, std::size_t width) {
      return right_aligned(std::to_string(number), width, '0');
    };
    agency.at_once([&] {
      for (int job = 0; job < 120; ++job) {
        const std::string key = (job % 3 == 0 ? "ACME" : "BOLT") + code(job, 4);
        if (job % 11 != 5) put_job(key, "Job number " + std::to_string(job * 37 % 1000));
        for (int task = 0; task < job % 4 + 1; ++task) {
          const int due = (job * 7 + task * 13) % 28 + 1;
          put_task({key + (task % 2 == 0 ? "100" : "200"), "03" + code(due, 2) + "26",
                    task == 2 ? "CPY" : "ART", task == 3 ? "777" : "012",
                    due % 5 == 0 ? "HLD" : "WIP", "030126", due % 6 == 0 ? "031026" : ""});
        }
      }
      for (int employee = 100; employee < 140; ++employee) {
        agency.put(employee_record::file, code(employee, 3) + "Employee " + code(employee, 3));
      }
    });
  }

  /// The report's printout when the lists may remember all they like, then as little as
  /// `memory` lets them.
  std::pair<std::string, std::string> both_ways(Report report, const std::string& selection,
                                                std::size_t memory) {
    station.process.memory = std::nullopt;
    std::string remembering = print(report, selection);
    station.process.memory = memory;
    return {std::move(remembering), print(report, selection)};
  }
};

TEST_F(ListsRemembering, PrintEveryListAlikeWithAndWithoutRoomToRemember) {
  const struct {
    Report report;
    std::string selection;
  } lists[] = {
      {company_list, "SNYD" + whole_company}, {company_list, "SYYN" + whole_company},
      {hold_report, "SD    0001ZZZZ9999"},    {department_list, "SYYD      123199"},
      {employee_list, "SYYD   ZZZ123199"},    {due_report, "SYYD123199   ZZZ      "},
      {job_list, "SYYN    0001ZZZZ9999"},     {client_list, "SYY    ZZZZ"},
      {spreadsheet, "SNY-    0001ZZZZ9999"},  {code_list, "P"},
  };
  for (const auto& list : lists) {
    for (const std::size_t memory : {0, 2'000, 20'000}) {
      const auto [remembering, short_of_memory] = both_ways(list.report, list.selection, memory);
      EXPECT_THAT(remembering, HasSubstr("<end>")) << list.selection;
      EXPECT_EQ(short_of_memory, remembering) << list.selection << " in " << memory;
    }
  }
}

}  // namespace
}  // namespace havrel::testing
