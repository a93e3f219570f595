#pragma once

#include <string>
#include <string_view>

namespace havrel {

/// What a person is told who may read the data files but not change them.
inline constexpr std::string_view no_write_access = "you have no write access to the data files";

/// Whether this user may change the data files of `data_path` (a directory, ending in "/"): write
/// the database, and make its journal beside it. A read-only file system counts as no access.
bool may_write_data_files(const std::string& data_path);

}  // namespace havrel
