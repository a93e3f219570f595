#pragma once

#include <cstddef>
#include <memory>

namespace havrel {

/// The size of a huge page of the processor.
inline constexpr std::size_t huge_page_size = std::size_t{2} << 20;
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

/// At least `size` bytes, aligned on a cache line or, in huge pages, on a page. A large table met
/// at random should ask for huge pages: in small ones nearly every look-up would cost a walk
/// through the page tables as well.
TableMemory allocate_table_memory(std::size_t size, bool in_huge_pages);

}  // namespace havrel
