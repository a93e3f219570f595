/*
 * Remembers the results of look-ups in a hash table with linear probing, whose slots point to
 * entries packed one behind another in large blocks. `find` and `remember` both go through
 * `place_for` to the slot of a key, and `found_in` rebuilds the record from its entry in the
 * shared buffer `record_`. Entries are never changed or removed singly; `clear` drops them all.
 * `bytes_` counts slots and entries against the limit, and `remember` checks it before anything is
 * allocated.
 */
#include "runtime/remembered_records.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <utility>

#include "runtime/text.h"

namespace havrel {
namespace {

// This is 2 MiB, far more than the 65,535 bytes that an entry may have, so a fresh block has room
// for any entry.
constexpr std::size_t block_size = std::size_t{2} << 20;
// The number of slots must stay a power of two, because `place_for` uses the size less one as a
// bit mask; growing doubles it.
constexpr std::size_t first_slots = 1024;

}  // namespace

RememberedRecords::RememberedRecords(std::size_t most_bytes) : most_bytes_(most_bytes) {
  // A `Place` has 32 bits and also counts the unused ends of blocks, so the limit stays well below
  // 4 GiB.
  if (most_bytes >= std::size_t{1} << 31) throw std::logic_error("too much to remember");
}

std::optional<RememberedRecords::Found> RememberedRecords::find(int key_number,
                                                                std::string_view key) {
  // Before the first entry there are no slots, and probing an empty table would read outside it.
  if (entries_ == 0) return std::nullopt;
  const Slot& slot = slots_[place_for(hash_of(key_number, key), key_number, key)];
  if (slot.entry == 0) return std::nullopt;
  // The outer optional says that the key was remembered, the inner one whether it had a record.
  return found_in(slot.entry);
}

RememberedRecords::Found RememberedRecords::remember(int key_number, std::string_view key,
                                                     Found found) {
  const std::string_view kept = found ? trim_trailing_blanks(*found) : std::string_view();
  const std::size_t entry_size = rounded_up(sizeof(Head) + key.size() + kept.size(), alignof(Head));
  // The table stays at most half full, which keeps probes short and ensures a free slot to end
  // them: with 1,024 slots, the 513th entry makes it grow to 2,048.
  const bool grows = 2 * (entries_ + 1) > slots_.size();
  const std::size_t more_slots = grows ? std::max(first_slots, slots_.size()) : 0;
  // Larger entries than a Head can tell of are not kept; records are far smaller.
  if (entry_size > std::numeric_limits<std::uint16_t>::max()) return found;
  if (bytes_ + entry_size + more_slots * sizeof(Slot) > most_bytes_) {
    full_ = true;
    return found;
  }
  // Growing replaces the slots, so it must come before a reference to one is taken.
  if (grows) grow_slots();
  const std::uint64_t hash = hash_of(key_number, key);
  Slot& slot = slots_[place_for(hash, key_number, key)];
  // A key already remembered keeps its first result; `found` is then ignored.
  if (slot.entry != 0) return found_in(slot.entry);

  const Place place = keep(entry_size);
  // `keep` has already moved `block_used_` past the new entry, so its start lies `entry_size`
  // back.
  char* const entry = blocks_.back().get() + block_used_ - entry_size;
  const Head head{found ? static_cast<std::int32_t>(found->size()) : -1,
                  static_cast<std::uint16_t>(kept.size()), static_cast<std::uint16_t>(key.size()),
                  static_cast<std::uint8_t>(key_number)};
  std::memcpy(entry, &head, sizeof(head));
  // Either may be empty, with no bytes behind it at all.
  std::ranges::copy(key, entry + sizeof(Head));
  std::ranges::copy(kept, entry + sizeof(Head) + key.size());
  slot = {static_cast<std::uint32_t>(hash >> 32), place};
  bytes_ += entry_size;
  ++entries_;
  return found_in(place);
}

void RememberedRecords::clear() {
  // The flag is reset even without entries, since a small limit can turn away the very first one.
  full_ = false;
  if (entries_ == 0) return;
  slots_ = {};
  slot_memory_.reset();
  blocks_.clear();
  block_used_ = 0;
  bytes_ = entries_ = 0;
}

std::uint64_t RememberedRecords::hash_of(int key_number, std::string_view key) {
  // The key number changes only the low bits, so equal keys of different paths start in different
  // slots but share the stored upper half; `holds` therefore compares the number too.
  return std::hash<std::string_view>{}(key) ^ static_cast<std::uint64_t>(key_number);
}

const char* RememberedRecords::entry_at(Place place) const {
  // Place 1 is the first byte of block 0, and place 2,097,153 the first of block 1.
  const std::size_t at = place - 1;
  return blocks_[at / block_size].get() + at % block_size;
}

bool RememberedRecords::holds(const Slot& slot, std::uint64_t hash, int key_number,
                              std::string_view key) const {
  // Comparing the hash first avoids fetching the entry of nearly every slot that holds another
  // key.
  if (slot.hash != static_cast<std::uint32_t>(hash >> 32)) return false;
  const char* const entry = entry_at(slot.entry);
  Head head{};
  std::memcpy(&head, entry, sizeof(head));
  return head.key_number == key_number &&
         std::string_view(entry + sizeof(Head), head.key_size) == key;
}

/// The slot that holds the key, or the free one where it belongs. There is always a free one.
std::size_t RememberedRecords::place_for(std::uint64_t hash, int key_number,
                                         std::string_view key) const {
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    const Slot& slot = slots_[place];
    if (slot.entry == 0 || holds(slot, hash, key_number, key)) return place;
  }
}

RememberedRecords::Found RememberedRecords::found_in(Place place) {
  const char* const entry = entry_at(place);
  Head head{};
  std::memcpy(&head, entry, sizeof(head));
  if (head.record_size < 0) return std::nullopt;
  // Mostly the records handed out are of one file, and so of one length.
  record_.resize(static_cast<std::size_t>(head.record_size));
  std::memcpy(record_.data(), entry + sizeof(Head) + head.key_size, head.kept_size);
  // A record of 80 bytes kept as 30 gets its 50 blanks back here.
  std::memset(record_.data() + head.kept_size, ' ', record_.size() - head.kept_size);
  return record_;
}

void RememberedRecords::grow_slots() {
  // The old slots must stay allocated until the loop below has moved them all.
  const TableMemory old_memory = std::exchange(slot_memory_, {});
  const std::span<const Slot> old = slots_;
  const std::size_t count = std::max(first_slots, 2 * old.size());
  slot_memory_ = allocate_table_memory(count * sizeof(Slot));
  Slot* const first = reinterpret_cast<Slot*>(slot_memory_.get());
  std::uninitialized_value_construct_n(first, count);
  slots_ = {first, count};
  const std::size_t mask = slots_.size() - 1;
  for (const Slot& slot : old) {
    if (slot.entry == 0) continue;
    // The lower half of the hash is not kept, so it is found again from the key.
    const char* const entry = entry_at(slot.entry);
    Head head{};
    std::memcpy(&head, entry, sizeof(head));
    const std::uint64_t hash =
        hash_of(head.key_number, std::string_view(entry + sizeof(Head), head.key_size));
    // The old keys all differ, so the first free slot will do without comparing.
    std::size_t place = hash & mask;
    while (slots_[place].entry != 0) place = (place + 1) & mask;
    slots_[place] = slot;
  }
  bytes_ += (slots_.size() - old.size()) * sizeof(Slot);
}

RememberedRecords::Place RememberedRecords::keep(std::size_t size) {
  // An entry never spans two blocks; the rest of a block too short for it stays unused.
  if (blocks_.empty() || size > block_size - block_used_) {
    blocks_.push_back(allocate_table_memory(block_size));
    block_used_ = 0;
  }
  const std::size_t at = (blocks_.size() - 1) * block_size + block_used_;
  block_used_ += size;
  return static_cast<Place>(at + 1);
}

}  // namespace havrel
