#include "runtime/remembered_records.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <utility>

namespace havrel {
namespace {

/// One huge page of the processor, and the size of each block of entries.
constexpr std::size_t huge_page = std::size_t{2} << 20;
constexpr std::size_t first_slots = 1024;

}  // namespace

std::optional<RememberedRecords::Found> RememberedRecords::find(int key_number,
                                                                std::string_view key) const {
  if (entries_ == 0) return std::nullopt;
  const Slot& slot = slots_[place_for(hash_of(key_number, key), key_number, key)];
  if (slot.entry == nullptr) return std::nullopt;
  if (slot.record_size < 0) return Found();
  return Found(std::in_place, slot.entry + 1 + slot.key_size, slot.record_size);
}

RememberedRecords::Found RememberedRecords::remember(int key_number, std::string_view key,
                                                     Found found) {
  const std::size_t entry_size = 1 + key.size() + (found ? found->size() : 0);
  const bool grows = 2 * (entries_ + 1) > slots_.size();
  const std::size_t more_slots = grows ? std::max(first_slots, slots_.size()) : 0;
  if (bytes_ + entry_size + more_slots * sizeof(Slot) > most_bytes_) return found;
  if (grows) grow_slots();
  const std::uint64_t hash = hash_of(key_number, key);
  Slot& slot = slots_[place_for(hash, key_number, key)];
  if (slot.entry != nullptr) return find(key_number, key).value();

  char* const entry = keep(entry_size);
  entry[0] = static_cast<char>(key_number);
  std::memcpy(entry + 1, key.data(), key.size());
  if (found) std::memcpy(entry + 1 + key.size(), found->data(), found->size());
  slot = {hash, entry, static_cast<std::uint32_t>(key.size()),
          found ? static_cast<std::int32_t>(found->size()) : -1};
  bytes_ += entry_size;
  ++entries_;
  if (found) found.emplace(entry + 1 + key.size(), found->size());
  return found;
}

void RememberedRecords::clear() {
  if (entries_ == 0) return;
  slots_ = {};
  slot_memory_.reset();
  blocks_.clear();
  free_ = block_end_ = nullptr;
  bytes_ = entries_ = 0;
}

std::uint64_t RememberedRecords::hash_of(int key_number, std::string_view key) {
  return std::hash<std::string_view>{}(key) ^ (static_cast<std::uint64_t>(key_number) << 56);
}

bool RememberedRecords::holds(const Slot& slot, int key_number, std::string_view key) {
  return slot.key_size == key.size() && slot.entry[0] == static_cast<char>(key_number) &&
         std::memcmp(slot.entry + 1, key.data(), key.size()) == 0;
}

/// The slot that holds the key, or the free one where it belongs. There is always a free one.
std::size_t RememberedRecords::place_for(std::uint64_t hash, int key_number,
                                         std::string_view key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    const Slot& slot = slots_[place];
    if (slot.entry == nullptr || (slot.hash == hash && holds(slot, key_number, key))) return place;
  }
}

void RememberedRecords::grow_slots() {
  const Memory old_memory = std::exchange(slot_memory_, {});
  const std::span<const Slot> old = slots_;
  const std::size_t count = std::max(first_slots, 2 * old.size());
  slot_memory_ = allocate(count * sizeof(Slot), count * sizeof(Slot) >= huge_page);
  Slot* const first = reinterpret_cast<Slot*>(slot_memory_.get());
  std::uninitialized_value_construct_n(first, count);
  slots_ = {first, count};
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == nullptr) continue;
    std::size_t place = slot.hash & mask;
    while (slots_[place].entry != nullptr) place = (place + 1) & mask;
    slots_[place] = slot;
  }
  bytes_ += (slots_.size() - old.size()) * sizeof(Slot);
}

char* RememberedRecords::keep(std::size_t size) {
  if (size > static_cast<std::size_t>(block_end_ - free_)) {
    const std::size_t block = std::max(huge_page, size);
    // A few remembered records need no more than the small pages that they touch.
    free_ = blocks_.emplace_back(allocate(block, !blocks_.empty())).get();
    block_end_ = free_ + block;
  }
  return std::exchange(free_, free_ + size);
}

/// A list in due order looks up tens of megabytes of records at random. In small pages nearly
/// every look-up would cost a walk through the page tables as well; in huge ones it does not.
RememberedRecords::Memory RememberedRecords::allocate(std::size_t size, bool in_huge_pages) {
  const std::size_t alignment = in_huge_pages ? huge_page : alignof(std::max_align_t);
  size = (size + alignment - 1) / alignment * alignment;
  char* const memory = static_cast<char*>(std::aligned_alloc(alignment, size));
  if (memory == nullptr) throw std::bad_alloc();
  // Only advice: without it the memory serves all the same.
  if (in_huge_pages) madvise(memory, size, MADV_HUGEPAGE);
  return Memory(memory);
}

void RememberedRecords::Free::operator()(char* memory) const { std::free(memory); }

}  // namespace havrel
