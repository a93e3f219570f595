/*
 * Carries out the adds, rewrites and deletes of the form's record, with the program's hooks before
 * and after. Reads fill the same buffer that the operator edits, so pending edits are copied
 * before a reread and put back or merged afterwards. For a change or delete, `shown_position_`
 * holds the record as it was read, and a fresh read is compared with that image to detect another
 * station's write. `entry_mode_` is the caller's variable and steers the change loops: while it
 * stays `changing`, the fields are keyed again.
 */
#include "forms/record_writes.h"

#include "forms/record_message.h"
#include "runtime/decoration.h"
#include "runtime/error_report.h"

namespace havrel {

RecordWrites::RecordWrites(SuiteScreen& screen, const SuiteOptions& options, Form& form,
                           FormDisplay& display, FieldEntry& entry, EntryHooks& hooks,
                           RecordSearch& search, EntryMode& entry_mode)
    : screen_(screen),
      options_(options),
      form_(form),
      display_(display),
      entry_(entry),
      hooks_(hooks),
      search_(search),
      entry_mode_(entry_mode),
      changes_(form) {}

void RecordWrites::add_records() {
  entry_mode_ = EntryMode::adding;
  for (;;) {
    form_.record().blank();
    if (hooks_.event_new_record() == hook_reject) return;
    // Defaults go in after `event_new_record`, so they replace what the hook set in those fields.
    // Fields with the marker keep the hook's value.
    for (int field = 1; field <= form_.field_count(); ++field) {
      const std::string& default_value = form_[field].default_value;
      if (default_value != no_default_marker) form_.set_value(field, default_value);
    }
    display_.show_all_fields();
    // A refused save returns to the same form with its values kept; only a successful one starts a
    // new blank record.
    do {
      if (!entry_.enter_fields(entry_mode_, entry_key_line)) return;
    } while (!save_new_record());
  }
}

bool RecordWrites::save_new_record() {
  HookAnswer answer = hook_reject;
  FileStatus status = file_status_ok;
  const bool tried = unless_files_busy([&] {
    answer = hooks_.check_record_before_add(WritePhase::before);
    if (answer != hook_reject) status = hooks_.access_main_file(file_op_add);
  });
  if (!tried || answer == hook_reject) return false;
  if (status != file_status_ok) {
    show_duplicate_message(screen_);
    return false;
  }
  if (answer == hook_call_again) hooks_.check_record_before_add(WritePhase::after);
  hooks_.event_record_added();
  return true;
}

void RecordWrites::change_record() {
  shown_position_ = remember_position(hooks_);
  // Taken before the hook or the operator can alter a key field, so that `rewrite_record` can tell
  // whether the key has changed.
  const std::string key_before_change = current_key(hooks_);
  if (hooks_.prepare_record_change() == hook_reject) return;
  // Follows the hook, so that values it fills in count as shown and not as the operator's changes.
  changes_.begin();
  position_unsure_ = false;
  entry_mode_ = EntryMode::changing;
  // `rewrite_record` ends the loop by changing the mode. After a hook's refusal, a duplicate key,
  // busy files or a merge, the mode stays and entry goes on.
  while (entry_mode_ == EntryMode::changing) {
    if (entry_.enter_fields(entry_mode_, entry_key_line)) {
      rewrite_record(key_before_change);
    } else {
      entry_mode_ = EntryMode::nothing;
    }
  }
}

void RecordWrites::rewrite_record(const std::string& key_before_change) {
  HookAnswer answer = hook_reject;
  std::string edited;
  bool key_changed = false;
  // Stays empty when the hook refuses, which is how the code below tells that case from an
  // attempted write.
  std::optional<Write> write;
  const bool tried = unless_files_busy([&] {
    answer = hooks_.check_record_before_rewrite(WritePhase::before);
    if (answer == hook_reject) return;
    edited = form_.record().text();
    // A new key moves the record within the file, so the neighbour must be noted before the write.
    // If "A10" becomes "C05" while browsing forward and "B01" came next, browsing goes on at "B01"
    // and not after "C05".
    key_changed = current_key(hooks_) != key_before_change;
    if (key_changed && !refind_before_write()) {
      write = Write::gone;
    } else {
      // With a changed key, `refind_before_write` has just reread and compared the record, so a
      // second check is not needed.
      write = write_with_conflict_check(file_op_rewrite, position_unsure_ && !key_changed);
    }
  });
  if (!tried) {
    // The busy error may have struck between reading the neighbour and returning, with the
    // position on another record. The next attempt must not rewrite from there.
    position_unsure_ = true;
    return;
  }
  if (!write) return;
  position_unsure_ = false;

  switch (*write) {
    case Write::duplicate:
      return show_duplicate_message(screen_);
    case Write::changed:
      // The buffer now holds the other station's version, and `edited` what was keyed. The mode is
      // still `changing`, so the operator sees the merged record and can save again.
      changes_.keep_over(edited, form_.record().text());
      return display_.show_all_fields();
    case Write::gone:
      return report_record_gone();
    case Write::done:
      break;
  }
  if (answer == hook_call_again) hooks_.check_record_before_rewrite(WritePhase::after);
  entry_mode_ = EntryMode::browsing;
  // Under the same key the record is read again where it stands. Under a new one, browsing resumes
  // from its old neighbour.
  if (key_changed ? search_.continue_after_write(neighbour_position_)
                  : return_to_position(hooks_, shown_position_)) {
    hooks_.event_record_added();
  } else {
    entry_mode_ = EntryMode::nothing;
  }
}

void RecordWrites::delete_record() {
  if (!ask_delete_question()) return;
  const HookAnswer answer = hooks_.check_record_before_delete(WritePhase::before);
  if (answer == hook_reject) return;
  shown_position_ = remember_position(hooks_);
  // The neighbour has to be found while the record still exists, since afterwards there is no
  // place to step from.
  if (!refind_before_write()) return report_record_gone();

  const Write write = write_with_conflict_check(file_op_delete, false);
  // The operator has already been told, and the newer version is in the buffer. Nothing is
  // deleted, and browsing continues with that record.
  if (write == Write::changed) return;
  if (write != Write::done) return report_record_gone();
  if (answer == hook_call_again) hooks_.check_record_before_delete(WritePhase::after);
  if (search_.continue_after_write(neighbour_position_)) {
    display_.draw_form_page(0);
  } else {
    entry_mode_ = EntryMode::nothing;
  }
}

bool RecordWrites::ask_delete_question() {
  screen_.clear_message_lines();
  screen_.set_message_colour();
  screen_.show_row_message(message_row, "Should I delete this record? (Y/N)");
  // A one-character field made up on the spot, just behind the question. Its upper-casing lets "y"
  // and "n" pass the test below.
  const FormField answer_field{.record_field = {.width = 1},
                               .row = message_row,
                               .column = screen_.cursor().column + 1,
                               .upper_case = true};
  EditResult answer;
  do {
    answer = rtm_edit_field(screen_, {.field = answer_field,
                                      .edit_text = " ",
                                      .colours = options_.highlight,
                                      .editor_question_flag = true});
    // Leaving the editor in any way but the normal one counts as no.
    if (answer.exit_code != ExitCode::done) return false;
  } while (answer.edit_text != "Y" && answer.edit_text != "N");
  screen_.clear_message_lines();
  screen_.set_normal_colour();
  return answer.edit_text == "Y";
}

/// Notes where browsing can go on, and makes the shown record the current one again. False if that
/// record is no longer as it was shown. The buffer is left as it was.
bool RecordWrites::refind_before_write() {
  // Both reads below overwrite the buffer, so the edits are set aside and put back whatever the
  // outcome.
  const std::string edited = form_.record().text();
  neighbour_position_ = search_.find_neighbour();
  // The order matters: finding the neighbour moved the position, and the image can be compared
  // only once the shown record has been read again.
  const bool unchanged =
      return_to_position(hooks_, shown_position_) && form_.record().text() == shown_position_.image;
  form_.record().assign(edited);
  return unchanged;
}

/// With `check_first`, the shown record is read again and compared before the first write. After
/// `changed` the operator has been told, and the other station's version is in the buffer.
RecordWrites::Write RecordWrites::write_with_conflict_check(FileOp write_operation,
                                                            bool check_first) {
  // A refusal other than a duplicate leads to a reread. If the record still equals its image, the
  // reread has restored the position and the write is repeated; if not, the conflict is reported.
  // `check_first` skips the write on the first pass only.
  for (;; check_first = false) {
    if (!check_first) {
      const FileStatus status = hooks_.access_main_file(write_operation);
      if (status == file_status_ok) return Write::done;
      if (status == file_status_duplicate) return Write::duplicate;
    }

    const std::string edited = form_.record().text();
    if (!return_to_position(hooks_, shown_position_)) return Write::gone;
    if (form_.record().text() != shown_position_.image) {
      // The newer version becomes the one to compare with, so that the next save is not refused
      // over the same change again.
      shown_position_.image = form_.record().text();
      show_record_message(screen_, RecordMessage::changed);
      return Write::changed;
    }
    form_.record().assign(edited);
  }
}

void RecordWrites::report_record_gone() {
  show_record_message(screen_, RecordMessage::deleted);
  entry_mode_ = EntryMode::nothing;
}

/// Runs the requests of a save. If another program keeps the data files locked for longer than a
/// request waits, the operator is told so, the form keeps what was keyed, and false is returned:
/// the save can be tried again once the files are free.
bool RecordWrites::unless_files_busy(const std::function<void()>& save) {
  // The save may have read other records into the buffer, or a hook may have altered it, before
  // the error came. Putting this copy back undoes both.
  const std::string edited = form_.record().text();
  try {
    save();
    return true;
  } catch (const ProgramError& error) {
    // Only a busy file can be retried here; other errors go on to the caller.
    if (error.number != ErrorNumber::file_busy) throw;
    form_.record().assign(edited);
    rtm_report_error(screen_, error, options_.station_code);
    return false;
  }
}

void RecordWrites::edit_single_record() {
  display_.draw_form_page(0);
  read_single_record();
  display_.show_all_fields();
  if (hooks_.prepare_record_change() == hook_reject) return;
  changes_.begin();
  entry_mode_ = EntryMode::changing;
  // A successful rewrite sets `nothing` and ends the loop, as does leaving the entry. A refused
  // one has the fields keyed again.
  while (entry_mode_ == EntryMode::changing && entry_.enter_fields(entry_mode_, entry_key_line)) {
    rewrite_single_record();
  }
}

void RecordWrites::read_single_record() {
  // The result of the add is not looked at, because the next read decides: it finds the record
  // whether this station or another one created it.
  while (hooks_.access_main_file(file_op_read_first) != file_status_ok) {
    form_.record().blank();
    hooks_.access_main_file(file_op_add);
  }
}

void RecordWrites::rewrite_single_record() {
  HookAnswer answer = hook_reject;
  FileStatus status = file_status_ok;
  const bool tried = unless_files_busy([&] {
    answer = hooks_.check_record_before_rewrite(WritePhase::before);
    if (answer != hook_reject) status = hooks_.access_main_file(file_op_rewrite);
  });
  if (!tried || answer == hook_reject) return;
  if (status == file_status_ok) {
    if (answer == hook_call_again) hooks_.check_record_before_rewrite(WritePhase::after);
    entry_mode_ = EntryMode::nothing;
    return;
  }
  show_record_message(screen_, RecordMessage::changed);
  // Unless the record is read again, every further save would be refused too.
  const std::string edited = form_.record().text();
  // If the files are busy now, the edits are back in the form and the operator keys on; the next
  // refused save tries this read again.
  if (!unless_files_busy([&] { read_single_record(); })) return;
  // Fields the operator changed keep their values over the version just read, and the rest show
  // what the other station stored.
  changes_.keep_over(edited, form_.record().text());
  display_.show_all_fields();
}

}  // namespace havrel
