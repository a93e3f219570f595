/*
 * Turns what the operator keys into a blank form into criteria, and reads the main file one way
 * until a record meets them. `search_records` holds the one reading loop; its caller chooses the
 * first read, and `direction_` decides those that follow. `direction_` and `plain_step_` outlast a
 * call, so going on after a write browses the way the last step did.
 */
#include "forms/record_search.h"

#include <algorithm>

#include "forms/record_message.h"
#include "runtime/decoration.h"
#include "runtime/text.h"

namespace havrel {
namespace {

FileOp read_towards(Direction direction) {
  return direction == Direction::forward ? file_op_read_next : file_op_read_previous;
}

Direction opposite(Direction direction) {
  return direction == Direction::forward ? Direction::backward : Direction::forward;
}

// Blank fields set no condition. The values are put in upper case here because `test_search_match`
// compares them with upper-cased record values.
SearchCriteria rtm_build_search_criteria(const Form& form) {
  SearchCriteria criteria;
  for (int field = 1; field <= form.field_count(); ++field) {
    if (is_enterable(form[field].entry_type) && !is_blank(form.value(field))) {
      criteria[field] = upper_case(trim_blanks(form.value(field)));
    }
  }
  return criteria;
}

}  // namespace

bool RecordSearch::enter_search_criteria() {
  form_.record().blank();
  if (hooks_.prepare_search_entry() == hook_reject) return false;
  if (!entry_.enter_fields(EntryMode::browsing, "Enter search info & press <F9>.")) return false;
  // Taken before the search starts, since the reads that follow put records into the form.
  search_criteria_ = rtm_build_search_criteria(form_);
  hooks_.access_main_file(file_op_start_search);
  return hooks_.review_search_criteria(search_criteria_) != hook_reject;
}

SearchState RecordSearch::find_first_record() {
  direction_ = Direction::forward;
  plain_step_ = false;
  return search_records(file_op_read_from_key);
}

bool RecordSearch::step_record(Direction direction, bool plain_step) {
  direction_ = direction;
  plain_step_ = plain_step;
  // The search moves away from the shown record even when it finds nothing, so the way back is
  // noted first.
  const KeptPosition shown_position = remember_position(hooks_);
  const SearchState state = search_records(read_towards(direction));
  // Esc during the search gives false as well, which ends browsing without going back to the shown
  // record.
  if (state != SearchState::end_reached) return state == SearchState::found;

  show_record_message(screen_, direction == Direction::forward ? RecordMessage::end_of_file
                                                               : RecordMessage::beginning_of_file);
  return return_to_position(hooks_, shown_position);
}

std::optional<KeptPosition> RecordSearch::find_neighbour() {
  if (hooks_.access_main_file(read_towards(direction_)) != file_status_ok) return std::nullopt;
  return remember_position(hooks_);
}

bool RecordSearch::continue_after_write(const std::optional<KeptPosition>& neighbour) {
  if (neighbour) {
    if (!return_to_position(hooks_, *neighbour)) return false;
    // One step back, so that the search's first read lands on the neighbour and tests it.
    hooks_.access_main_file(read_towards(opposite(direction_)));
  } else {
    // With no neighbour ahead, the search turns round and reads back from the current position.
    // Later calls keep the new direction until a step sets it again.
    direction_ = opposite(direction_);
  }
  return search_records(read_towards(direction_)) == SearchState::found;
}

SearchState RecordSearch::search_records(FileOp first_read) {
  screen_.set_normal_colour();
  blank_row(screen_, prompt_row);
  screen_.set_message_colour();
  screen_.show_row_message(prompt_row, "Now searching.  Press <Esc> to stop searching.");
  screen_.set_normal_colour();

  // Esc is polled before each read, the first included. A `continue` below also passes through the
  // step expression, so a rejected record is followed by the next one in `direction_`.
  for (FileOp read = first_read; !screen_.poll_escape(); read = read_towards(direction_)) {
    if (hooks_.access_main_file(read) != file_status_ok) return SearchState::end_reached;
    // A plain step skips both the key prefix and the criteria, but the program's hook can still
    // turn the record down.
    if (!plain_step_) {
      if (!current_key(hooks_).starts_with(hooks_.main_file().key_prefix())) {
        return SearchState::end_reached;
      }
      if (!test_search_match()) continue;
    }
    if (hooks_.check_search_candidate() != hook_reject) return SearchState::found;
  }
  return SearchState::stopped;
}

// A record must meet each criterion, by an equal value or by one that contains it in any case:
// "SMI" finds both "Smith" and "Blacksmith". Without criteria every record matches.
bool RecordSearch::test_search_match() const {
  return std::ranges::all_of(search_criteria_, [&](const auto& criterion) {
    const std::string_view value = form_.value(criterion.first);
    return value == criterion.second ||
           upper_case(value).find(criterion.second) != std::string::npos;
  });
}

}  // namespace havrel
