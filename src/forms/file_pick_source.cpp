/*
 * Presents the records of one master file that share a key prefix as pick list entries, read in
 * key order. Each public call seeks afresh from a code, and `entry_if` gives no entry once a read
 * fails or leaves the prefix.
 */
#include "forms/file_pick_source.h"

#include "runtime/text.h"

namespace havrel {

// The prefix is brought to the code field's offset, so that prefix plus code lines up with the
// start of the record. `code_field_` must therefore be declared before `key_prefix_`.
FilePickSource::FilePickSource(FileGateway& files, const LookupFile& lookup)
    : file_(files, *lookup.file),
      code_field_(lookup.file->key_paths[0].fields.back()),
      key_prefix_(fitted(lookup.key_prefix, code_field_.offset)) {
  file_.open();
}

std::optional<PickEntry> FilePickSource::first_from(std::string_view code) {
  return entry_if(file_.read_from(key_prefix_ + std::string(code)));
}

std::optional<PickEntry> FilePickSource::after(std::string_view code) {
  std::optional<PickEntry> entry = first_from(code);
  while (entry && entry->code <= code) entry = entry_if(file_.read(file_op_read_next));
  return entry;
}

std::optional<PickEntry> FilePickSource::before(std::string_view code) {
  // Called only for the position it leaves; the entry is not used.
  first_from(code);
  return entry_if(file_.read(file_op_read_previous));
}

std::optional<PickEntry> FilePickSource::last() {
  // Seeks at the top of the code range. Unless a code that high exists, the highest entry is the
  // record just before that place.
  const std::optional<PickEntry> highest = first_from(std::string(code_field_.width, '\xFF'));
  return highest ? highest : entry_if(file_.read(file_op_read_previous));
}

std::optional<PickEntry> FilePickSource::entry_if(bool found) const {
  if (!found || !file_.record().text().starts_with(key_prefix_)) return std::nullopt;
  return PickEntry{std::string(file_[code_field_]),
                   std::string(file_[file_.definition().name_field])};
}

}  // namespace havrel
