#include "platform/print_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

namespace havrel {
namespace {

/// Closes a descriptor on every way out.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }
  int number() const { return number_; }

 private:
  int number_;
};

bool ends_a_line_or_page(char c) { return c == '\n' || c == '\r' || c == '\f'; }

/// How much of the printout to keep before its one last line end: all but the ejects and line
/// ends that end it, if there is an eject among them and something before them; otherwise -1.
off_t length_to_keep(int printout, off_t size) {
  constexpr off_t block = 4096;
  std::array<char, block> tail{};
  bool ejects = false;
  for (off_t end = size; end > 0;) {
    const off_t start = end > block ? end - block : 0;
    const ssize_t count = pread(printout, tail.data(), end - start, start);
    if (count != end - start) return -1;
    for (off_t at = count; at > 0; --at) {
      const char c = tail[at - 1];
      if (!ends_a_line_or_page(c)) return ejects ? start + at : -1;
      ejects = ejects || c == '\f';
    }
    end = start;
  }
  return -1;
}

/// Returns false unless `length` bytes of `from` and a line end are all in `to`. Read and written
/// by hand, since the copy may go to another file system, which copy_file_range can refuse.
bool copy_with_line_end(int from, int to, off_t length) {
  std::array<char, 1 << 16> block{};
  for (off_t offset = 0; offset < length;) {
    const auto wanted = static_cast<std::size_t>(std::min<off_t>(length - offset, block.size()));
    const ssize_t count = TEMP_FAILURE_RETRY(pread(from, block.data(), wanted, offset));
    if (count <= 0) return false;
    for (ssize_t done = 0; done < count;) {
      const ssize_t written = TEMP_FAILURE_RETRY(write(to, block.data() + done, count - done));
      if (written <= 0) return false;
      done += written;
    }
    offset += count;
  }
  return write(to, "\n", 1) == 1;
}

}  // namespace

PrintCopy::PrintCopy(const std::filesystem::path& printout) : path_(printout) {
  const Descriptor original(open(printout.c_str(), O_RDONLY | O_CLOEXEC));
  struct stat about {};
  if (original.number() < 0 || fstat(original.number(), &about) != 0) return;
  const off_t length = length_to_keep(original.number(), about.st_size);
  if (length < 0) return;

  std::error_code no_place;
  std::string pattern = std::filesystem::temp_directory_path(no_place) / "havrel-print-XXXXXX";
  if (no_place) return;
  if (mkdtemp(pattern.data()) == nullptr) return;
  directory_ = pattern;
  const std::filesystem::path copy = directory_ / printout.filename();
  const Descriptor shaped(
      open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, about.st_mode & 0666));
  if (shaped.number() >= 0 && copy_with_line_end(original.number(), shaped.number(), length)) {
    path_ = copy;
  }
}

PrintCopy::~PrintCopy() {
  std::error_code ignored;
  if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
}

}  // namespace havrel
