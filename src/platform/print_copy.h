#pragma once

#include <filesystem>

namespace havrel {

/// What a print command is handed for a printout: the printout itself, or, when it ends with an
/// eject and a line end, a copy of the same name without them, in a directory of its own that
/// goes with this object. A printer's text filter would start a sheet for that line end and leave
/// it blank. The printout itself stays as it is; so does anything the copy cannot be made for.
class PrintCopy {
 public:
  explicit PrintCopy(const std::filesystem::path& printout);
  PrintCopy(const PrintCopy&) = delete;
  ~PrintCopy();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path directory_;
  std::filesystem::path path_;
};

}  // namespace havrel
