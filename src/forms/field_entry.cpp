/*
 * Leads the operator through a form's fields one at a time. Pass::run arrives at a field, has it
 * edited, validated, stored and offered to the mode's hook, and asks field_after where to go next.
 * Keys that jump ahead set flags in skipping_, and the fields in between go through the same
 * checks without the editor. A refusal clears those flags, which stops the jump at the field at
 * fault. Between passes FieldEntry keeps the last completed record for duplication.
 */
#include "forms/field_entry.h"

#include <algorithm>
#include <utility>

#include "forms/next_field.h"
#include "platform/program_error.h"
#include "runtime/decoration.h"
#include "runtime/error_report.h"
#include "runtime/field_checks.h"
#include "runtime/text.h"

namespace havrel {

/// One pass over the fields, and what lasts only as long as it does.
class FieldEntry::Pass {
 public:
  Pass(FieldEntry& entry, EntryMode mode, std::string_view entry_prompt)
      : entry_(entry),
        screen_(entry.screen_),
        form_(entry.form_),
        display_(entry.display_),
        hooks_(entry.hooks_),
        mode_(mode),
        entry_prompt_(entry_prompt) {}

  bool run(int field) {
    show_entry_prompt();
    while (field <= form_.field_count()) {
      arrive_at(field);
      const std::optional<Outcome> outcome = enter_field(field);
      if (!outcome) {
        hooks_.event_field_escape();
        return false;
      }
      field = field_after(field, *outcome);
      // F9 while adding or changing still visits the remaining fields, so that required values and
      // the program's checks are not missed. Search criteria may stay blank, so there the pass can
      // stop at once.
      if (skipping_.rest_pending && criteria_entry()) break;
    }
    return true;
  }

 private:
  struct Outcome {
    KeyClass key_class;
    HookAnswer verdict;
  };

  /// Which fields are taken as they are, without the editor.
  struct Skipping {
    // Covers the last field too; the other two give way to the editor there at the latest.
    bool rest_pending = false;
    bool page_forward_pending = false;
    int skip_row = 0;
  };

  bool criteria_entry() const { return mode_ == EntryMode::browsing; }

  EntryType effective_type(int field) const {
    const EntryType type = form_[field].entry_type;
    // In a search a day may be given without its month, so a date part is checked as a plain
    // number.
    return criteria_entry() && is_date_part(type) ? EntryType::number : type;
  }

  void show_entry_prompt() {
    screen_.set_normal_colour();
    blank_row(screen_, prompt_row);
    screen_.set_message_colour();
    screen_.show_row_message(prompt_row, entry_prompt_);
    screen_.set_normal_colour();
  }

  void arrive_at(int field) {
    if (!display_.is_on_current_page(field)) {
      display_.draw_form_page(form_[field].page);
      display_.show_all_fields();
      // A new page is where paging forward was meant to stop, so the editor opens again here.
      skipping_.page_forward_pending = false;
      skipping_.skip_row = 0;
    }
    if (skipping_.skip_row != form_[field].row) skipping_.skip_row = 0;
    // The prompt gives way while the field in hand shares its row.
    if (form_[field].row == prompt_row) {
      display_.redraw_prompt_row();
    } else {
      show_entry_prompt();
    }
    hooks_.event_before_field(field);
  }

  /// Nothing, if the operator pressed Esc. When another program keeps the data files locked for
  /// longer than a request waits, the operator is told so and the field is keyed again: what is
  /// typed so far stays in the form, and F9 can go on once the files are free.
  std::optional<Outcome> enter_field(int field) {
    try {
      return key_and_check(field);
    } catch (const ProgramError& error) {
      if (error.number != ErrorNumber::file_busy) throw;
      rtm_report_error(screen_, error, entry_.options_.station_code);
      // For an enterable field, hook_call_again brings the same field back without the beep of
      // hook_reject.
      return Outcome{KeyClass::normal, hook_call_again};
    }
  }

  std::optional<Outcome> key_and_check(int field) {
    for (;;) {
      const EditResult edit = edit_by_field_type(field);
      if (edit.exit_code == ExitCode::escape) return std::nullopt;
      if (edit.key_class == KeyClass::completed) skipping_.rest_pending = true;
      if (edit.key_class == KeyClass::page_forward) skipping_.page_forward_pending = true;
      if (edit.key_class == KeyClass::rest_of_row) skipping_.skip_row = form_[field].row;

      std::string edit_text = edit.edit_text;
      HookAnswer verdict = validate_field(field, edit_text);
      // Stored before the program's hook runs, so that the hook finds the new value in the form. A
      // refused value is stored as well and comes up again for correction.
      form_.set_value(field, edit_text);
      if (verdict == hook_accept) verdict = ask_program(field);
      display_.show_field(field);

      const bool pages =
          edit.key_class == KeyClass::page_forward || edit.key_class == KeyClass::page_back;
      if (!pages || hooks_.event_page_change()) return Outcome{edit.key_class, verdict};
      // The page change was refused, so the field is edited again; with the flag still set it
      // could be passed over without the editor.
      skipping_.page_forward_pending = false;
    }
  }

  int field_after(int field, Outcome outcome) {
    if (outcome.verdict != hook_accept) {
      if (outcome.verdict == hook_reject) screen_.beep();
      skipping_ = {};
      if (!is_enterable(form_[field].entry_type)) {
        // It cannot be keyed, so coming to it again would only refuse it again, without end.
        const int earlier = rtm_choose_next_field(form_, field, KeyClass::up);
        return earlier != field ? earlier : rtm_choose_next_field(form_, field, KeyClass::normal);
      }
      // A refused field holds the operator unless the key moves back, so an earlier field can be
      // corrected first.
      if (!moves_back(outcome.key_class)) return field;
    }
    return hooks_.event_next_field_chosen(rtm_choose_next_field(form_, field, outcome.key_class));
  }

  EditResult edit_by_field_type(int field) {
    switch (effective_type(field)) {
      case EntryType::display_only:
        return {std::string(form_.value(field))};
      case EntryType::today_month:
        // One clock reading serves month, day and year, so the month field has to come first in
        // the entry order, as the hour has to come before the minute. If the clock is read at
        // 23:59:59 on 31 December, the fields become 12 and 31 even when midnight passes between
        // them.
        stamp_ = entry_.clock_.now();
        return {two_digits(stamp_.month)};
      case EntryType::today_day:
        return {two_digits(stamp_.day)};
      case EntryType::today_year:
        return {two_digits(stamp_.year)};
      case EntryType::current_hour:
        stamp_ = entry_.clock_.now();
        return {two_digits(stamp_.hour)};
      case EntryType::current_minute:
        return {two_digits(stamp_.minute)};
      default:
        return edit_enterable_field(field);
    }
  }

  EditResult edit_enterable_field(int field) {
    // A field passed over is handed on with its present value, as if it had been keyed. Paging
    // forward or skipping a row still opens the editor at the last field; only rest_pending takes
    // that field as it stands.
    const bool passed_over = skipping_.page_forward_pending || skipping_.skip_row > 0;
    if (skipping_.rest_pending || (passed_over && field != form_.field_count())) {
      return {std::string(trim_trailing_blanks(form_.value(field)))};
    }
    skipping_ = {};
    entry_.help_.show_field_hint(field);
    EditResult edit = edit_field_text(field);
    if (edit.exit_code == ExitCode::duplicate) {
      edit.edit_text = trim_trailing_blanks(form_[field].record_field.in(entry_.previous_values_));
    }
    return edit;
  }

  EditResult edit_field_text(int field) {
    std::string edit_text(form_.value(field));
    if (form_[field].default_value == no_default_marker) {
      return hooks_.event_no_input_field(field, edit_text);
    }
    const SuiteOptions& options = entry_.options_;
    std::vector<Key> end_key_list = hooks_.program_key_list();
    end_key_list.insert(end_key_list.end(), {options.pick_list_keys[0], options.pick_list_keys[1],
                                             options.calculator_key, options.calendar_key});
    // After a window that hands nothing back, typing goes on where it stopped.
    EditPlace place;
    for (;;) {
      EditResult edit = rtm_edit_field(screen_, {.field = form_[field],
                                                 .edit_text = edit_text,
                                                 .colours = options.highlight,
                                                 .end_key_list = end_key_list,
                                                 .from = place});
      if (edit.exit_code != ExitCode::special_key) return edit;
      edit_text = std::move(edit.edit_text);
      place = edit.place;
      if (const auto value = handle_special_key(field, edit.special_key, edit_text)) {
        return {std::string(trim_trailing_blanks(*value))};
      }
    }
  }

  /// Returns a value that ends the field's edit, or nothing to go on editing.
  std::optional<std::string> handle_special_key(int field, Key key, const std::string& edit_text) {
    FieldHelp& help = entry_.help_;
    // The program's keys are looked at first, so a program can take over one of the suite's keys.
    if (std::ranges::count(hooks_.program_key_list(), key) > 0) {
      hooks_.event_program_key(field, key);
      return std::nullopt;
    }
    if (help.is_popup_key(key)) {
      const std::optional<std::string> result = help.run_popup_tool(key, form_[field].length());
      return result ? std::optional(std::string(trim_blanks(*result))) : std::nullopt;
    }
    std::optional<std::string> chosen;
    if (std::ranges::count(entry_.options_.pick_list_keys, key) > 0) {
      chosen = help.show_pick_list(field, edit_text);
    } else {
      help.show_field_help(field);
    }
    form_.set_value(field, chosen.value_or(edit_text));
    display_.show_field(field);
    // Picking what is already there does not end the edit: with "AB" typed, a choice of "AB  "
    // returns nothing, while "AC" is returned and ends it.
    const bool changed = chosen && trim_trailing_blanks(*chosen) != edit_text;
    return changed ? chosen : std::nullopt;
  }

  /// Turns an accepted `edit_text` into the form in which it is stored.
  HookAnswer validate_field(int field, std::string& edit_text) const {
    const EntryType type = effective_type(field);
    if (!is_enterable(type)) return hook_accept;
    if (is_blank(edit_text)) {
      if (!form_[field].required || criteria_entry()) return hook_accept;
      // A blank day or year is asked for again without a beep; other required fields beep.
      return type == EntryType::day || type == EntryType::year ? hook_call_again : hook_reject;
    }
    const std::optional<std::string> value =
        is_date_part(type) ? rtm_check_date_field(form_, field, edit_text)
                           : rtm_check_field_value(form_[field], type, edit_text);
    if (!value) return hook_reject;
    edit_text = *value;
    // Date parts skip the permitted-value test. For other types edit_text has already been
    // rewritten here, so the test sees the stored form, and a refusal leaves the rewritten text in
    // place.
    return is_date_part(type) || is_permitted_value(form_[field], type, edit_text) ? hook_accept
                                                                                   : hook_reject;
  }

  HookAnswer ask_program(int field) {
    screen_.set_normal_colour();
    if (mode_ == EntryMode::adding) return hooks_.check_field_on_add(field);
    if (mode_ == EntryMode::changing) return hooks_.check_field_on_change(field);
    return hook_accept;
  }

  FieldEntry& entry_;
  SuiteScreen& screen_;
  Form& form_;
  FormDisplay& display_;
  FieldHooks& hooks_;
  EntryMode mode_;
  // Only a view: the caller's text must last until the pass ends.
  std::string_view entry_prompt_;
  Skipping skipping_;
  LocalTime stamp_;
};

FieldEntry::FieldEntry(SuiteScreen& screen, const SuiteOptions& options, Clock& clock, Form& form,
                       FormDisplay& display, FieldHelp& help, FieldHooks& hooks)
    : screen_(screen),
      options_(options),
      clock_(clock),
      form_(form),
      display_(display),
      help_(help),
      hooks_(hooks) {}

bool FieldEntry::enter_fields(EntryMode mode, std::string_view entry_prompt) {
  // The start field serves one pass only: exchange resets it to 0 even if that pass then ends with
  // Esc, and the next begins at the front of the entry order.
  const int first = start_field_ > 0 ? std::exchange(start_field_, 0) : form_.entry_order().front();
  if (!Pass(*this, mode, entry_prompt).run(first)) return false;
  previous_values_ = form_.record().text();
  return true;
}

}  // namespace havrel
