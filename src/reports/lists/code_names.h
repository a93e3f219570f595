#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "masterfiles/data_file.h"
#include "runtime/table_memory.h"

namespace havrel {

/// The name that a file gives each code, as `DataFile::name_of` gives it, looked up once while the
/// data stands unchanged. A list asks for a name or two of every task it prints, and a look-up
/// through the file costs several times what this does.
class CodeNames {
 public:
  explicit CodeNames(DataFile& file) : file_(file) { forget_all(); }

  /// Good until the next call.
  std::string_view name_of(std::string_view code);

 private:
  /// A code and its name in one line of the processor's cache, so that a list in due order, which
  /// meets its jobs at random, finds each name in one reach into memory.
  struct alignas(cache_line_size) Cell {
    /// 0 for a free cell.
    std::uint32_t hash;
    std::uint8_t code_size;
    std::uint8_t name_size;
    /// The code, then the name. A longer pair is looked up each time; none of the suite's is.
    std::array<char, 58> text;
  };
  static_assert(sizeof(Cell) == cache_line_size);

  static constexpr std::size_t first_cells = 64;
  /// 32 MiB, room for the names of far more jobs than a million tasks have.
  static constexpr std::size_t most_cells = std::size_t{1} << 19;

  static std::uint32_t hash_of(std::string_view code);
  /// The cell that holds `code`, or the free one where it belongs.
  Cell& cell_for(std::string_view code, std::uint32_t hash);
  void forget_all();
  /// Room for `count` free cells.
  void make_cells(std::size_t count);
  void grow();

  DataFile& file_;
  std::uint64_t data_version_ = 0;
  TableMemory memory_;
  Cell* cells_ = nullptr;
  std::size_t cell_count_ = 0;
  std::size_t used_ = 0;
};

}  // namespace havrel
