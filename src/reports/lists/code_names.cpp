#include "reports/lists/code_names.h"

namespace havrel {

std::string_view CodeNames::name_of(std::string_view code) {
  if (const std::uint64_t version = files_.data_version(); version != data_version_) {
    names_.clear();
    data_version_ = version;
  }
  if (const auto known = names_.find(0, code)) return **known;
  return *names_.remember(0, code, file_.name_of(code));
}

}  // namespace havrel
