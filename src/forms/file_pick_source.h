#pragma once

#include <optional>
#include <string>

#include "forms/field_hooks.h"
#include "masterfiles/data_file.h"
#include "runtime/pick_list.h"

namespace havrel {

/// A master file as a pick list. It opens the file anew, so the program's own position and record
/// are left alone. An entry's code is the last field of its key.
class FilePickSource final : public PickSource {
 public:
  FilePickSource(FileGateway& files, const LookupFile& lookup);
  ~FilePickSource() override { file_.close(); }

  std::optional<PickEntry> first_from(std::string_view code) override;
  std::optional<PickEntry> after(std::string_view code) override;
  std::optional<PickEntry> before(std::string_view code) override;
  std::optional<PickEntry> last() override;

 private:
  std::optional<PickEntry> entry_if(bool found) const;

  DataFile file_;
  Field code_field_;
  std::string key_prefix_;
};

}  // namespace havrel
