#pragma once

#include <map>
#include <optional>
#include <string>

#include "forms/field_hooks.h"
#include "masterfiles/data_file.h"

namespace havrel {

/// By field number: what the field's value must contain. A field without a criterion is left out.
using SearchCriteria = std::map<int, std::string>;

/// Which call of a hook around a write this is. There is an `after` only if the answer `before`
/// was `hook_call_again` and the write succeeded.
enum class WritePhase { before, after };

/// A maintenance program's say in how its records are kept. It overrides only what it needs.
class EntryHooks : public FieldHooks {
 public:
  /// The file whose record the form edits.
  virtual DataFile& main_file() = 0;

  /// Every request of the engine on the main file comes through here.
  virtual FileStatus access_main_file(FileOp function_code) {
    return main_file().access(function_code);
  }

  /// A refusal leads straight to the shutdown.
  virtual HookAnswer init_entry_program() { return hook_accept; }
  virtual void open_program_files() = 0;
  /// Also called when the files were never opened.
  virtual void close_program_files() = 0;
  /// After the files are closed. May name a program to start in place of `next_program`.
  virtual std::optional<std::string> finish_entry_program() { return std::nullopt; }

  /// Before each new record, which is blank and then takes the fields' defaults. A refusal ends
  /// the adding.
  virtual HookAnswer event_new_record() { return hook_accept; }
  /// After an add, and after a rewrite that leaves a record shown.
  virtual void event_record_added() {}
  /// Sees each key of the two command loops first. Returns the key to act on, or nothing.
  virtual std::optional<Key> event_command_key(Key last_key) { return last_key; }

  /// A refusal of an add or a rewrite has the fields entered again; of a delete, leaves the record
  /// shown.
  virtual HookAnswer check_record_before_add(WritePhase /*phase*/) { return hook_accept; }
  virtual HookAnswer check_record_before_rewrite(WritePhase /*phase*/) { return hook_accept; }
  virtual HookAnswer check_record_before_delete(WritePhase /*phase*/) { return hook_accept; }

  virtual HookAnswer prepare_record_change() { return hook_accept; }
  virtual HookAnswer prepare_search_entry() { return hook_accept; }
  virtual HookAnswer review_search_criteria(SearchCriteria& /*criteria*/) { return hook_accept; }
  /// For each record that a search or a step would show; a refusal passes over it.
  virtual HookAnswer check_search_candidate() { return hook_accept; }
};

}  // namespace havrel
