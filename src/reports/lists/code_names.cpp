#include "reports/lists/code_names.h"

#include <algorithm>
#include <functional>

namespace havrel {

CodeNames::CodeNames(FileGateway& files, DataFile& file)
    : files_(files), file_(file), slots_(2 * most_codes) {
  entries_.reserve(most_codes);
}

std::string_view CodeNames::name_of(std::string_view code) {
  forget_all_if_changed();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t at = std::hash<std::string_view>{}(code)&mask;; at = (at + 1) & mask) {
    if (const std::uint32_t slot = slots_[at]; slot != 0) {
      if (entries_[slot - 1].code == code) return entries_[slot - 1].name;
      continue;
    }
    const std::string_view name = file_.name_of(code);
    if (entries_.size() == most_codes) return name;
    entries_.push_back({std::string(code), std::string(name)});
    slots_[at] = static_cast<std::uint32_t>(entries_.size());
    return entries_.back().name;
  }
}

void CodeNames::forget_all_if_changed() {
  const std::uint64_t version = files_.data_version();
  if (version == data_version_) return;
  data_version_ = version;
  entries_.clear();
  std::ranges::fill(slots_, 0);
}

}  // namespace havrel
