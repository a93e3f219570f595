#pragma once

#include <filesystem>

namespace havrel {

/// Gives what was just `made` (a file or a directory) to its directory's group to read and write,
/// as the group may search a directory, whatever the umask, when that directory has the
/// set-group-ID bit: that is how an office sets up a directory that its people share, and the
/// next of them must be able to replace a report file or add a printout. Elsewhere, on a link,
/// and on what this user does not own, nothing changes. Throws the error of the change it could not
/// make.
void share_with_directory_group(const std::filesystem::path& made);

}  // namespace havrel
