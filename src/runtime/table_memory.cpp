/*
 * Allocates and frees the cache-aligned memory behind tables.
 */
#include "runtime/table_memory.h"

#include <cstddef>
#include <cstdlib>
#include <new>

namespace havrel {

TableMemory allocate_table_memory(std::size_t size) {
  // `aligned_alloc` wants a multiple of the alignment, so 100 bytes become 128.
  char* const memory =
      static_cast<char*>(std::aligned_alloc(cache_line_size, rounded_up(size, cache_line_size)));
  if (memory == nullptr) throw std::bad_alloc();
  return TableMemory(memory);
}

void FreeTableMemory::operator()(char* memory) const { std::free(memory); }

}  // namespace havrel
