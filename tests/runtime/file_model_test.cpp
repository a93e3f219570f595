/*
 * Sends the same random requests to real stations and to a simple model of them, and compares
 * status and buffer after each one. Two stations share one database, and their two models share
 * one map, so each side also meets the other's changes. The model keeps a position and a current
 * record per station and finds records by searching the whole map. Dice draws the requests from a
 * seed.
 */
#include <algorithm>
#include <map>
#include <random>

#include "simulated_disk.h"
#include "support/program_test.h"
#include "support/task_station.h"

namespace havrel::testing {
namespace {

/// The keys as docs/contracts.md gives them, on purpose not taken from the file's definition.
std::string key_on(int path, const std::string& task) {
  const std::string primary = task.substr(0, 11);
  // The last two characters go first: 123199 becomes 991231, so that the year sorts before the
  // month and day.
  const std::string due = task.substr(15, 2) + task.substr(11, 4);
  if (path == 1) return task.substr(20, 3) + due + primary;
  if (path == 2) return task.substr(17, 3) + due + primary;
  // Any other path number counts as the primary key; the test draws numbers up to 5 to cover this.
  return path == 3 ? due + primary : primary;
}

/// The records by primary key.
using ModelFile = std::map<std::string, std::string>;

/// What the manager should answer at one station, worked out the slow and obvious way.
class Model {
 public:
  explicit Model(ModelFile& file) : file_(file) {}

  FileStatus ask(FileOp function_code, int path) {
    const std::string key = key_on(path, buffer);
    // Without an anchor this is empty and every key is greater, so reading next starts at the
    // first record.
    const std::string from = anchor_.empty() ? "" : key_on(path, anchor_);
    const auto is_next = [&](const std::string& k) { return !past_end_ && k > from; };
    const auto is_previous = [&](const std::string& k) { return past_end_ || k < from; };
    switch (function_code) {
      case file_op_add:
        // emplace leaves an existing record alone, and on a duplicate the station's position does
        // not move.
        if (!file_.emplace(key_on(0, buffer), buffer).second) return file_status_duplicate;
        return arrive(buffer);
      case file_op_rewrite:
      case file_op_delete:
        return change(function_code == file_op_rewrite);
      case file_op_read_key:
        return read_key(path, key);
      case file_op_read_next:
        return step(matching(path, is_next), true);
      case file_op_read_previous:
        return step(matching(path, is_previous), false);
      case file_op_read_from_key:
        return step(matching(path, [&](const std::string& k) { return k >= key; }), true);
      case file_op_read_first:
        return step(matching(path, [](const std::string&) { return true; }), true);
      case file_op_mark_position:
        // With no current record the mark becomes a key of question marks. Dice puts no such byte
        // into a record, so a return to this mark finds nothing.
        mark_ = key_on(0, current_.empty() ? std::string(64, '?') : current_);
        return current_.empty() ? file_status_not_found : file_status_ok;
      default:
        return read_key(0, mark_);
    }
  }

  std::string buffer = blanks(64);

 private:
  ModelFile matching(int path, const std::function<bool(const std::string&)>& wanted) const {
    ModelFile found;
    for (const auto& [primary, task] : file_) {
      // Every path's key contains the primary key, so two records cannot fall on one entry here.
      if (const std::string key = key_on(path, task); wanted(key)) found[key] = task;
    }
    return found;
  }

  FileStatus arrive(const std::string& task) {
    // The anchor is the whole record and not a key, so the next step may follow a different path
    // from the same place.
    buffer = anchor_ = current_ = task;
    past_end_ = false;
    return file_status_ok;
  }

  FileStatus step(const ModelFile& found, bool forward) {
    if (!found.empty()) return arrive(forward ? found.begin()->second : found.rbegin()->second);
    anchor_ = current_ = "";
    // Remembers at which end the station ran out: after a failed step forward, reading previous
    // gives the last record. The buffer keeps its old content.
    past_end_ = forward;
    return file_status_end_reached;
  }

  FileStatus read_key(int path, const std::string& key) {
    const ModelFile found = matching(path, [&](const std::string& k) { return k == key; });
    if (!found.empty()) return arrive(found.begin()->second);
    // Only the current record is lost. The anchor stays, so reading next goes on from the last
    // record reached.
    current_.clear();
    return file_status_not_found;
  }

  FileStatus change(bool rewriting) {
    const auto stored = file_.find(current_.substr(0, 11));
    // The current record must still be on file byte for byte. If the other station has rewritten
    // or deleted it, or there is none, the change is refused, and this is tested before the
    // duplicate.
    if (stored == file_.end() || stored->second != current_) return file_status_changed;
    const std::string key = key_on(0, buffer);
    if (rewriting && key != stored->first && file_.contains(key)) return file_status_duplicate;
    file_.erase(stored);
    // The anchor is left where it was, so after a delete or a new key the next step still starts
    // from the old place.
    current_ = rewriting ? file_[key] = buffer : "";
    return file_status_ok;
  }

  ModelFile& file_;
  std::string anchor_;
  std::string current_;
  std::string mark_;
  bool past_end_ = false;
};

/// Makes up requests from so few values that they often meet, the lowest and highest bytes
/// included.
class Dice {
 public:
  explicit Dice(unsigned seed) : random_(seed) {}

  // The standard fixes the numbers of mt19937 but not those of its distributions, so the plain
  // remainder makes a seed repeat the same run everywhere.
  int below(int limit) { return static_cast<int>(random_() % limit); }

  FileOp function_code() {
    // Listing a request twice doubles its chance, which keeps records coming and changing.
    return one_of({file_op_add, file_op_add, file_op_rewrite, file_op_rewrite, file_op_delete,
                   file_op_read_key, file_op_read_key, file_op_read_next, file_op_read_previous,
                   file_op_read_from_key, file_op_read_first, file_op_mark_position,
                   file_op_return_to_mark});
  }

  /// Changes one byte of a key, or the estimate, which is in none.
  void vary(std::string& task) {
    // 0, 7 and 10 lie in the primary key, 12 to 16 in the date, 17 and 22 in the parts that lead
    // paths 2 and 1, and 50 in no key.
    task[one_of({0, 7, 10, 12, 14, 16, 17, 22, 50})] = one_of({'\0', 'a', '\xFF'});
  }

 private:
  template <typename Value>
  Value one_of(std::initializer_list<Value> values) {
    return values.begin()[below(static_cast<int>(values.size()))];
  }

  std::mt19937 random_;
};

class FileModel : public ::testing::TestWithParam<unsigned> {
 protected:
  struct Side {
    TaskStation real;
    Model model;
  };

  SimulatedDisk disk;
  Agency agency;
  ModelFile file;
  // The models hold references to file, so it must be declared before them.
  Side sides[2]{{TaskStation(agency.data_path()), Model(file)},
                {TaskStation(agency.data_path()), Model(file)}};
};

TEST_P(FileModel, TwoStationsAgreeWithItOnAllKeyPaths) {
  Dice dice(GetParam());
  for (Side& side : sides) side.model.buffer = std::string(64, 'a');
  std::map<FileStatus, int> answers;
  FileOp function_code = file_op_add;
  int turn = 0;
  for (int request = 0; request < 20'000; ++request) {
    // exchange returns the station whose turn ends, and that one lets go of its locks before the
    // other is asked. Otherwise the other could wait for a lock that nobody will release.
    if (dice.below(6) == 0) sides[std::exchange(turn, dice.below(2))].real.manager.release_locks();
    auto& [real, model] = sides[turn];
    // Runs of one request along one path are what keeps a cursor open.
    if (dice.below(3) != 0) function_code = dice.function_code();
    if (dice.below(10) == 0) real.request.key_number = dice.below(6);
    // The model's buffer is changed and then handed to the real station, so both answer the same
    // record.
    for (int n = dice.below(3); n > 0; --n) dice.vary(model.buffer);

    const FileStatus status = real.ask(function_code, model.buffer);
    ASSERT_EQ(status, model.ask(function_code, real.request.key_number))
        << describe(function_code) << ", request " << request;
    ASSERT_EQ(real.buffer(), model.buffer) << describe(function_code) << ", request " << request;
    ++answers[status];
  }
  // The five are ok, duplicate, changed, not found and end reached.
  EXPECT_EQ(answers.size(), 5U) << "the run did not meet every status";
  EXPECT_EQ(soundness(agency.data_path()), "ok");
}

INSTANTIATE_TEST_SUITE_P(Seeds, FileModel, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace havrel::testing
