/*
 * Adds group permission bits to a new file or directory once its parent directory, type and owner
 * have passed the checks.
 */
#include "platform/group_sharing.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/program_error.h"

namespace havrel {

void share_with_directory_group(const std::filesystem::path& made) {
  const std::filesystem::path directory = std::filesystem::absolute(made).parent_path();
  struct stat about_directory {};
  struct stat about {};
  if (stat(directory.c_str(), &about_directory) != 0 || (about_directory.st_mode & S_ISGID) == 0) {
    return;
  }
  // Unlike stat, lstat describes a link itself, which the S_ISLNK test needs.
  if (lstat(made.c_str(), &about) != 0) throw file_error(errno, made, "create");
  // A link leads out of the directory, to what is not the group's.
  if (S_ISLNK(about.st_mode) || about.st_uid != geteuid()) return;
  const mode_t group = S_ISDIR(about.st_mode) ? S_IRWXG : S_IRGRP | S_IWGRP;
  if ((about.st_mode & group) == group) return;
  // Keeps the special bits too: a file's 0644 becomes 0664, a directory's 02755 becomes 02775.
  if (chmod(made.c_str(), (about.st_mode & 07777) | group) != 0) {
    throw file_error(errno, made, "create");
  }
}

}  // namespace havrel
