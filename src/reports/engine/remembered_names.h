#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "masterfiles/data_file.h"
#include "platform/process.h"

namespace havrel {

/// The names that files give their codes, as `DataFile::name_of` gives them, remembered for as
/// long as each file stands unchanged. A list asks for a name or two of every task that it prints,
/// and a look-up through the file costs several times what this does.
///
/// It holds at most `most_bytes` of all files together. Once that is reached, or memory runs short,
/// it keeps what it has and looks up the rest each time, so that a list is never the worse for it.
class RememberedNames {
 public:
  using Hash = std::size_t (*)(std::string_view code);
  static std::size_t hash_of(std::string_view code);

  /// A test may give a `hash` under which codes collide.
  explicit RememberedNames(std::size_t most_bytes, Hash hash = hash_of);

  /// Good until the next call for the same file, which is read along its primary key; `code` is a
  /// whole key of it. A name that is not remembered is looked up along with those of the next few
  /// records, as far as one that is remembered already, since a list soon wants them too: one that
  /// meets its keys in order wants the next, one that meets them in no order wants them all, and a
  /// look-up costs about as much as stepping through all of them.
  std::string_view name_of(DataFile& file, std::string_view code);

 private:
  /// The names of one file, as of its `data_version`, in a table of cells of one size: a byte that
  /// tells whether the cell is in use, then a code and its name as wide as the file's key and name
  /// field. A list in due order meets its jobs at random, so a look-up reaches into memory once,
  /// for its cell.
  struct Remembered {
    DataFile* file;
    std::uint64_t version;
    std::size_t code_size;
    std::size_t name_size;
    /// As many cells as a power of two, never more than half in use; or none at all.
    std::vector<char> cells;
    std::size_t used;

    std::size_t cell_size() const { return 1 + code_size + name_size; }
    std::size_t cell_count() const { return cells.size() / cell_size(); }
  };

  Remembered& remembered_of(DataFile& file);
  /// The cell that holds `code`, or the free one where it belongs.
  char* cell_for(Remembered& remembered, std::string_view code) const;
  /// The remembered copy of `name`, or nothing if there is no room for it.
  const char* remember(Remembered& remembered, std::string_view code, std::string_view name);
  bool make_room(Remembered& remembered);
  void read_ahead(Remembered& remembered);

  std::size_t most_bytes_;
  std::size_t bytes_ = 0;
  bool full_ = false;
  Hash hash_;
  /// Never moved, so that a name handed out stays where it is.
  std::deque<Remembered> files_;
};

/// How much a program's lists may remember: less when the process may take little memory.
std::size_t memory_to_remember(Process& process);

}  // namespace havrel
