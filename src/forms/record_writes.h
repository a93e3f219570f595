#pragma once

#include <functional>
#include <optional>

#include "forms/entry_hooks.h"
#include "forms/field_entry.h"
#include "forms/form_display.h"
#include "forms/kept_position.h"
#include "forms/keyed_changes.h"
#include "forms/record_search.h"

namespace havrel {

/// Adds, changes and deletes the records of the main file, and tells the operator when another
/// station got there first: a change then goes on over the other station's version, with the fields
/// that the operator has changed. A save that another program keeps waiting for too long is
/// reported and refused, and the form keeps what was keyed. It keeps `entry_mode` up to date;
/// `nothing` means browsing is over.
class RecordWrites {
 public:
  RecordWrites(SuiteScreen& screen, const SuiteOptions& options, Form& form, FormDisplay& display,
               FieldEntry& entry, EntryHooks& hooks, RecordSearch& search, EntryMode& entry_mode);

  /// One new record after another, until Esc.
  void add_records();

  /// Both act on the record shown.
  void change_record();
  void delete_record();

  /// Changes the file's one record, which is created blank if it is missing.
  void edit_single_record();

 private:
  enum class Write { done, duplicate, changed, gone };

  bool save_new_record();
  void rewrite_record(const std::string& key_before_change);
  void rewrite_single_record();
  void read_single_record();
  bool ask_delete_question();
  bool refind_before_write();
  Write write_with_conflict_check(FileOp write_operation, bool check_first);
  void report_record_gone();
  bool unless_files_busy(const std::function<void()>& save);

  SuiteScreen& screen_;
  const SuiteOptions& options_;
  Form& form_;
  FormDisplay& display_;
  FieldEntry& entry_;
  EntryHooks& hooks_;
  RecordSearch& search_;
  EntryMode& entry_mode_;
  KeptPosition shown_position_;
  std::optional<KeptPosition> neighbour_position_;
  KeyedChanges changes_;
  /// Set when a rewrite was given up after the current record may have moved away from the shown
  /// one; the next attempt finds the shown record again before it writes.
  bool position_unsure_ = false;
};

}  // namespace havrel
