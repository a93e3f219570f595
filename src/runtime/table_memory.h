#pragma once

#include <cstddef>
#include <memory>

namespace havrel {

/// The size of a line of its cache.
inline constexpr std::size_t cache_line_size = 64;

/// `size` made a whole number of `unit`s, the next one up if it is not.
constexpr std::size_t rounded_up(std::size_t size, std::size_t unit) {
  return (size + unit - 1) / unit * unit;
}

struct FreeTableMemory {
  void operator()(char* memory) const;
};

/// Memory for a table that is read at random.
using TableMemory = std::unique_ptr<char[], FreeTableMemory>;

/// At least `size` bytes, aligned on a cache line.
TableMemory allocate_table_memory(std::size_t size);

}  // namespace havrel
