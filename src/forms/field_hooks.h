#pragma once

#include <string>
#include <vector>

#include "platform/key.h"
#include "runtime/field_editor.h"
#include "runtime/file_definition.h"

namespace havrel {

enum class HookAnswer {
  hook_accept = 0,
  hook_reject = 1,
  /// From a field hook: refuse without a beep. From a hook before a write: go ahead, and call the
  /// hook once more when the write has succeeded.
  hook_call_again = 2,
};
using enum HookAnswer;

enum class EntryMode { nothing = 0, adding = 1, changing = 2, browsing = 4 };

/// The master file that a field's pick list offers: the records whose key starts with the prefix.
struct LookupFile {
  const FileDefinition* file = nullptr;
  std::string key_prefix{};
};

/// A program's say in how its form is shown and keyed. It overrides only what it needs.
class FieldHooks {
 public:
  virtual ~FieldHooks() = default;

  /// After a value has passed the engine's checks and is in the record, whether it was keyed or
  /// taken unchanged. A refusal has the field keyed again.
  virtual HookAnswer check_field_on_add(int /*field*/) { return hook_accept; }
  virtual HookAnswer check_field_on_change(int /*field*/) { return hook_accept; }

  virtual LookupFile select_lookup_file(int /*field*/) { return {}; }

  /// After `show_all_fields` has shown the field: prints what stands beside it.
  virtual void show_field_lookups(int /*field*/) {}

  virtual void event_before_field(int /*field*/) {}
  virtual void event_field_escape() {}
  /// Returns whether PgUp or PgDn may change the page.
  virtual bool event_page_change() { return true; }
  /// Stands in for the editor on a field whose default is `no_default_marker`.
  virtual EditResult event_no_input_field(int /*field*/, const std::string& edit_text) {
    return {edit_text};
  }
  /// Keys of the program's own that interrupt the edit of a field, and what they do.
  virtual std::vector<Key> program_key_list() { return {}; }
  virtual void event_program_key(int /*field*/, Key /*key*/) {}
  /// Returns the field to enter next; one above the last ends the entry.
  virtual int event_next_field_chosen(int field) { return field; }
  virtual void event_before_page_draw() {}
  virtual void event_after_page_draw() {}
};

}  // namespace havrel
