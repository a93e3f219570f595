/*
 * Asks the system for write access by the effective user and group, the ones by which a later
 * write is judged.
 */
#include "runtime/write_access.h"

#include <fcntl.h>
#include <unistd.h>

#include "runtime/data_schema.h"

namespace havrel {
namespace {

bool may_write(const std::filesystem::path& path) {
  return faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

bool may_write_data_files(const std::string& data_path) {
  const std::filesystem::path database = database_path(data_path);
  // An empty path means the current directory.
  return may_write(database) && may_write(data_path.empty() ? "." : data_path);
}

}  // namespace havrel
