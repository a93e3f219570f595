/*
 * Looks up the names of codes, from memory for those loaded and from the file for the rest.
 */
#include "tasks/code_table.h"

#include "runtime/text.h"

namespace havrel {
namespace {

constexpr std::size_t kept_name_length = 20;

}  // namespace

CodeName read_code_name(DataFile& file, std::string_view key) {
  const bool found = file.look_up(key);
  return {std::string(file[file.definition().name_field]), found};
}

void CodeTable::load() {
  const FileDefinition& definition = file_.definition();
  // Stops at the end of the file or at the capacity, whichever comes first.
  for (bool more = file_.read(file_op_read_first); more && names_.size() < capacity_;
       more = file_.read(file_op_read_next)) {
    const std::string_view name = file_[definition.name_field];
    // Cut to 20 characters, then filled out again to the field's width, so that columns stay
    // aligned.
    names_.emplace(definition.key_paths[0].key_of(file_.record().text()),
                   fitted(name.substr(0, kept_name_length), name.size()));
  }
}

CodeName CodeTable::find(std::string_view code) {
  const auto entry = names_.find(code);
  return entry == names_.end() ? read_code_name(file_, code) : CodeName{entry->second};
}

}  // namespace havrel
