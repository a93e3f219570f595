/*
 * Tests the memory of records already read, which also remembers that a key was not on file.
 * `remember` hands back the record to use from then on: its own copy, or the caller's bytes when
 * there is no more room. `find` therefore has three answers, which `answer` puts into words.
 * Nothing is pushed out to make room; only `clear` empties it.
 */
#include "runtime/remembered_records.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace havrel {
namespace {

/// What `find` says, in words.
std::string answer(RememberedRecords& remembered, int key_number, std::string_view key) {
  const std::optional<RememberedRecords::Found> found = remembered.find(key_number, key);
  // The outer optional tells whether the key is remembered, the inner one whether it had a record.
  if (!found) return "not remembered";
  return *found ? std::string(**found) : "not on file";
}

TEST(RememberedRecords, KeepWhatWasFoundAndWhatWasNotUntilCleared) {
  RememberedRecords remembered(1 << 20);
  std::string read = "ACME  Acme Advertising";
  const RememberedRecords::Found kept = remembered.remember(0, "ACME", read);
  // Overwrites the caller's bytes, so the checks below pass only if both `find` and `kept` refer
  // to a copy.
  read.assign(read.size(), 'x');
  remembered.remember(0, "ZZZZ", std::nullopt);

  EXPECT_EQ(answer(remembered, 0, "ACME"), "ACME  Acme Advertising");
  EXPECT_EQ(kept, "ACME  Acme Advertising");
  EXPECT_EQ(answer(remembered, 0, "ZZZZ"), "not on file");
  EXPECT_EQ(answer(remembered, 1, "ACME"), "not remembered");
  // A key must match as a whole; the beginning of a remembered one is not enough.
  EXPECT_EQ(answer(remembered, 0, "ACM"), "not remembered");

  remembered.clear();
  EXPECT_EQ(answer(remembered, 0, "ACME"), "not remembered");
  EXPECT_EQ(answer(remembered, 0, "ZZZZ"), "not remembered");
}

TEST(RememberedRecords, GiveBackTheBlanksThatARecordEndsWith) {
  RememberedRecords remembered(1 << 20);
  // The records end with many blanks, consist of nothing else, have blanks only inside, or begin
  // with one. Each must come back at its full length.
  const std::vector<std::string> records{"0001  Client one" + std::string(40, ' '),
                                         std::string(56, ' '), "0003  x  y", " 0004"};
  for (const std::string& record : records) remembered.remember(0, record.substr(0, 4), record);
  for (const std::string& record : records) {
    EXPECT_EQ(answer(remembered, 0, record.substr(0, 4)), record);
  }
}

TEST(RememberedRecords, WhenFullKeepAllThatTheyHaveAndTakeNoMore) {
  constexpr int offered = 3'000;
  const std::string record(500, 'r');
  // The limit is 1,048,576 bytes, while 3,000 records of 500 bytes need 1,500,000. After the first
  // 1,000 there must still be room.
  RememberedRecords remembered(1 << 20);
  std::vector<RememberedRecords::Found> answers;
  for (int n = 0; n < offered; ++n) {
    if (n == 1'000) {
      EXPECT_FALSE(remembered.is_full());
    }
    answers.push_back(remembered.remember(0, std::to_string(1000 + n), record));
  }
  EXPECT_TRUE(remembered.is_full());
  // What was not kept is handed back as it was.
  const auto kept = [&](int n) { return answers[n]->data() != record.data(); };
  int fitting = 0;
  while (fitting < offered && kept(fitting)) ++fitting;
  EXPECT_GT(fitting, 1'500);
  EXPECT_LT(fitting, offered);
  for (int n = 0; n < offered; ++n) {
    EXPECT_EQ(*answers[n], record);
    const std::optional<RememberedRecords::Found> found =
        remembered.find(0, std::to_string(1000 + n));
    if (n < fitting) {
      ASSERT_TRUE(found && *found) << n;
      EXPECT_EQ(**found, record) << n;
    } else {
      // Once one record was refused, all later ones are too, so what is kept is an unbroken run
      // from the start.
      EXPECT_FALSE(kept(n)) << n;
      EXPECT_EQ(found, std::nullopt) << n;
    }
  }
  remembered.clear();
  EXPECT_FALSE(remembered.is_full());
}

TEST(RememberedRecords, KeepManyMegabytesOfRecordsAndFindEachAgain) {
  // More records than one block holds, with more slots than fit in one huge page.
  constexpr int offered = 120'000;
  RememberedRecords remembered(std::size_t{64} << 20);
  const auto record = [](int n) { return std::to_string(n) + std::string(40, 'r'); };
  // Even numbers go under key 0 and odd ones under key 1, so looking under the other key must find
  // nothing.
  for (int n = 0; n < offered; ++n) remembered.remember(n % 2, std::to_string(n), record(n));
  for (int n = 0; n < offered; ++n) {
    // ASSERT stops at the first failure instead of reporting up to 120,000 of them.
    ASSERT_EQ(answer(remembered, n % 2, std::to_string(n)), record(n)) << n;
    ASSERT_EQ(answer(remembered, 1 - n % 2, std::to_string(n)), "not remembered") << n;
  }
}

}  // namespace
}  // namespace havrel
