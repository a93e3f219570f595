/*
 * Reads whole text files and creates new ones, turning failures of the C library into exceptions
 * that name the path.
 */
#include "suite/launcher/text_files.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "platform/group_sharing.h"
#include "platform/program_error.h"

namespace havrel {
namespace {

// The result of `fclose` is lost here, so a writer has to flush and check beforehand.
struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

}  // namespace

std::string read_text_file(const std::filesystem::path& path) {
  const File file(std::fopen(path.c_str(), "r"));
  if (!file) throw file_error(errno, path, "read");
  std::string text;
  std::array<char, 1 << 16> block{};
  while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
    text.append(block.data(), count);
  }
  // `fread` gives 0 both at the end of the file and on an error; only this tells them apart.
  if (std::ferror(file.get()) != 0) throw file_error(errno, path, "read");

  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (text.starts_with(byte_order_mark)) text.erase(0, byte_order_mark.size());
  return text;
}

void write_text_file_unless_present(const std::filesystem::path& path, std::string_view text) {
  // "x" makes creation fail if the file exists, with no gap between test and creation.
  const File file(std::fopen(path.c_str(), "wx"));
  if (!file) {
    if (errno == EEXIST) return;
    throw file_error(errno, path, "create");
  }
  if (std::fwrite(text.data(), 1, text.size(), file.get()) != text.size() ||
      std::fflush(file.get()) != 0 || fsync(fileno(file.get())) != 0) {
    // Saved first, as `remove` may change `errno`. A partial file left behind would count as
    // present at the next call.
    const int cause = errno;
    std::remove(path.c_str());
    throw file_error(cause, path, "write");
  }
  share_with_directory_group(path);
}

}  // namespace havrel
