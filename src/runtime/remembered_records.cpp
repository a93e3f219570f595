#include "runtime/remembered_records.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>

namespace havrel {
namespace {

constexpr std::size_t block_size = std::size_t{1} << 20;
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
  slots_.clear();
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
  std::vector<Slot> old = std::exchange(slots_, {});
  slots_.resize(std::max(first_slots, 2 * old.size()));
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
    const std::size_t block = std::max(block_size, size);
    free_ = blocks_.emplace_back(std::make_unique_for_overwrite<char[]>(block)).get();
    block_end_ = free_ + block;
  }
  return std::exchange(free_, free_ + size);
}

}  // namespace havrel
