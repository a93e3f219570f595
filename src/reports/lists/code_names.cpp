/*
 * Remembers the names that a data file gives its codes, in a hash table searched cell by cell from
 * the place the hash points to. A look-up first empties the table if the file's data version has
 * changed, then searches it, and on a miss asks the file and stores the pair if it can. The number
 * of cells stays a power of two, as the search wraps round with a mask.
 */
#include "reports/lists/code_names.h"

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

namespace havrel {

std::string_view CodeNames::name_of(std::string_view code) {
  if (const std::uint64_t version = file_.data_version(); version != data_version_) {
    forget_all();
    data_version_ = version;
  }
  const std::uint32_t hash = hash_of(code);
  if (const Cell& cell = cell_for(code, hash); cell.hash != 0) {
    return {cell.text.data() + cell.code_size, cell.name_size};
  }

  const std::string_view name = file_.name_of(code);
  // A code of 4 characters with a name of 54 just fills the 58 bytes; one more and the pair is not
  // kept.
  if (code.size() + name.size() > std::tuple_size_v<decltype(Cell::text)>) return name;
  // Three quarters full at most, so that a search seldom goes past a cell or two.
  if (4 * (used_ + 1) > 3 * cell_count_) {
    if (cell_count_ == most_cells) return name;
    // With 64 cells the 49th pair brings this about, as 4 * 49 = 196 is more than 3 * 64 = 192.
    grow();
  }
  // Searched for again, because growing moves the cells.
  Cell& cell = cell_for(code, hash);
  cell.hash = hash;
  cell.code_size = static_cast<std::uint8_t>(code.size());
  cell.name_size = static_cast<std::uint8_t>(name.size());
  std::memcpy(cell.text.data(), code.data(), code.size());
  std::memcpy(cell.text.data() + code.size(), name.data(), name.size());
  ++used_;
  return {cell.text.data() + cell.code_size, cell.name_size};
}

std::uint32_t CodeNames::hash_of(std::string_view code) {
  const auto hash = static_cast<std::uint32_t>(std::hash<std::string_view>{}(code));
  // 0 marks a free cell, so no code may hash to it.
  return hash == 0 ? 1 : hash;
}

CodeNames::Cell& CodeNames::cell_for(std::string_view code, std::uint32_t hash) {
  const std::size_t mask = cell_count_ - 1;
  for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
    Cell& cell = cells_[at];
    if (cell.hash == 0) return cell;
    if (cell.hash == hash && std::string_view(cell.text.data(), cell.code_size) == code) {
      return cell;
    }
  }
}

void CodeNames::forget_all() {
  make_cells(first_cells);
  used_ = 0;
}

void CodeNames::make_cells(std::size_t count) {
  const std::size_t size = count * sizeof(Cell);
  memory_ = allocate_table_memory(size);
  cells_ = reinterpret_cast<Cell*>(memory_.get());
  cell_count_ = count;
  std::uninitialized_value_construct_n(cells_, count);
}

void CodeNames::grow() {
  // Held until the end of the function, as the old cells are still read from it after make_cells
  // has replaced memory_.
  const TableMemory old_memory = std::exchange(memory_, {});
  const Cell* const old = cells_;
  const std::size_t old_count = cell_count_;
  make_cells(2 * old_count);
  for (std::size_t at = 0; at < old_count; ++at) {
    const Cell& cell = old[at];
    if (cell.hash != 0) {
      cell_for(std::string_view(cell.text.data(), cell.code_size), cell.hash) = cell;
    }
  }
}

}  // namespace havrel
