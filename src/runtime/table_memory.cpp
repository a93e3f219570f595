#include "runtime/table_memory.h"

#include <sys/mman.h>

#include <cstddef>
#include <cstdlib>
#include <new>

namespace havrel {

TableMemory allocate_table_memory(std::size_t size, bool in_huge_pages) {
  // Advice for huge pages is taken only for memory that starts on a page.
  const std::size_t alignment = in_huge_pages ? huge_page_size : cache_line_size;
  size = rounded_up(size, alignment);
  char* const memory = static_cast<char*>(std::aligned_alloc(alignment, size));
  if (memory == nullptr) throw std::bad_alloc();
  // Only advice: without it the memory serves all the same.
  if (in_huge_pages) madvise(memory, size, MADV_HUGEPAGE);
  return TableMemory(memory);
}

void FreeTableMemory::operator()(char* memory) const { std::free(memory); }

}  // namespace havrel
