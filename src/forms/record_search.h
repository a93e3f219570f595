#pragma once

#include <optional>

#include "forms/entry_hooks.h"
#include "forms/field_entry.h"
#include "forms/kept_position.h"

namespace havrel {

enum class SearchState { found = 1, end_reached = 2, stopped = 3 };
enum class Direction { forward, backward };

/// Finds records by example, and steps from one to the next.
class RecordSearch {
 public:
  RecordSearch(SuiteScreen& screen, Form& form, FieldEntry& entry, EntryHooks& hooks)
      : screen_(screen), form_(form), entry_(entry), hooks_(hooks) {}

  /// Has the operator fill in the empty form. False if there is to be no search.
  bool enter_search_criteria();

  SearchState find_first_record();

  /// Moves to the next match, or with `plain_step` to the next record of the file. At the end it
  /// says so and stays. False if browsing is over.
  bool step_record(Direction direction, bool plain_step);

  /// The record beside the current one in the direction of browsing. It moves the position.
  std::optional<KeptPosition> find_neighbour();

  /// After the shown record has left its place: goes on at its neighbour, or the other way if it
  /// had none. False if nothing is left to show.
  bool continue_after_write(const std::optional<KeptPosition>& neighbour);

 private:
  SearchState search_records(FileOp first_read);
  bool test_search_match() const;

  SuiteScreen& screen_;
  Form& form_;
  FieldEntry& entry_;
  EntryHooks& hooks_;
  SearchCriteria search_criteria_;
  Direction direction_ = Direction::forward;
  bool plain_step_ = false;
};

}  // namespace havrel
