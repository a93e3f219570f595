#pragma once

#include <string>

#include "forms/entry_hooks.h"

namespace havrel {

/// A record of the main file to come back to, and its bytes as they were read. The form's copy may
/// already differ from them, since a program can fill in a value while it shows the record.
struct KeptPosition {
  std::string key;
  std::string image;
};

inline KeptPosition remember_position(EntryHooks& hooks) {
  hooks.access_main_file(file_op_mark_position);
  return {hooks.main_file().key_value(), hooks.main_file().marked_record()};
}

/// Reads the record again, as it is now. False if it is gone.
inline bool return_to_position(EntryHooks& hooks, const KeptPosition& position) {
  hooks.main_file().key_value() = position.key;
  return hooks.access_main_file(file_op_return_to_mark) == file_status_ok;
}

/// The key of the record in the buffer.
inline std::string current_key(EntryHooks& hooks) {
  hooks.access_main_file(file_op_fetch_key);
  return hooks.main_file().key_value();
}

}  // namespace havrel
