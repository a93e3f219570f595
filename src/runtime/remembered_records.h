#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/table_memory.h"

namespace havrel {

/// What look-ups by key found, or that they found nothing. It holds at most `most_bytes`; once
/// full it keeps what it has and takes nothing more until it is cleared, so that a list that meets
/// its look-ups in no order still finds those that it keeps.
///
/// A list in due order looks its jobs up at random, so each look-up is made to touch as little
/// memory as it can: a flat table of small slots, and each key beside its record, which is kept
/// without the blanks that it ends with. Most records end in many.
class RememberedRecords {
 public:
  using Found = std::optional<std::string_view>;

  /// `most_bytes` is under 2 GiB.
  explicit RememberedRecords(std::size_t most_bytes);

  /// Nothing if `key` was not remembered. A record that it gives is good until the next call.
  std::optional<Found> find(int key_number, std::string_view key);

  /// Returns `found`, or the remembered copy of it, which is good until the next call.
  Found remember(int key_number, std::string_view key, Found found);

  void clear();

  /// Whether it has turned a record away for want of room since it was last cleared.
  bool is_full() const { return full_; }

 private:
  /// Where an entry is, from 1 up, counting the bytes of all blocks together; 0 for none.
  using Place = std::uint32_t;

  /// Eight bytes, so that the slots of a hundred thousand jobs stay close to the processor.
  struct Slot {
    /// The upper half of the key's hash; the lower half chose the slot.
    std::uint32_t hash = 0;
    Place entry = 0;
  };

  /// What an entry begins with. Then comes the key, then the record.
  struct Head {
    /// -1 when nothing was found.
    std::int32_t record_size;
    /// Up to the blanks at the end.
    std::uint16_t kept_size;
    std::uint16_t key_size;
    std::uint8_t key_number;
  };

  static std::uint64_t hash_of(int key_number, std::string_view key);
  const char* entry_at(Place place) const;
  bool holds(const Slot& slot, std::uint64_t hash, int key_number, std::string_view key) const;
  std::size_t place_for(std::uint64_t hash, int key_number, std::string_view key) const;
  Found found_in(Place place);
  void grow_slots();
  Place keep(std::size_t size);

  std::size_t most_bytes_;
  std::size_t bytes_ = 0;
  std::size_t entries_ = 0;
  bool full_ = false;
  TableMemory slot_memory_;
  std::span<Slot> slots_;
  /// The entries, in blocks of one size that never move.
  std::vector<TableMemory> blocks_;
  std::size_t block_used_ = 0;
  /// The record last handed out, with its blanks at the end again.
  std::string record_;
};

}  // namespace havrel
