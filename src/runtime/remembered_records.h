#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace havrel {

/// What look-ups by key found, or that they found nothing. It holds at most `most_bytes`; once
/// full it keeps what it has and takes nothing more until it is cleared, so that a list that meets
/// its look-ups in no order still finds those that it keeps.
///
/// A list in due order looks its jobs up at random, so each look-up is made to touch as little
/// memory as it can: a flat table of slots, and each key beside its record.
class RememberedRecords {
 public:
  using Found = std::optional<std::string_view>;

  explicit RememberedRecords(std::size_t most_bytes) : most_bytes_(most_bytes) {}

  /// Nothing if `key` was not remembered. A record stays in place until `clear`.
  std::optional<Found> find(int key_number, std::string_view key) const;

  /// Returns `found`, or the remembered copy of it.
  Found remember(int key_number, std::string_view key, Found found);

  void clear();

 private:
  struct Slot {
    std::uint64_t hash = 0;
    /// The key number as one byte, the key, then the record; null while the slot is free.
    const char* entry = nullptr;
    std::uint32_t key_size = 0;
    /// -1 when nothing was found.
    std::int32_t record_size = 0;
  };

  static std::uint64_t hash_of(int key_number, std::string_view key);
  static bool holds(const Slot& slot, int key_number, std::string_view key);
  std::size_t place_for(std::uint64_t hash, int key_number, std::string_view key) const;
  void grow_slots();
  char* keep(std::size_t size);

  struct Free {
    void operator()(char* memory) const;
  };
  using Memory = std::unique_ptr<char[], Free>;
  static Memory allocate(std::size_t size, bool in_huge_pages);

  std::size_t most_bytes_;
  std::size_t bytes_ = 0;
  std::size_t entries_ = 0;
  Memory slot_memory_;
  std::span<Slot> slots_;
  /// The entries, in blocks that never move.
  std::vector<Memory> blocks_;
  char* free_ = nullptr;
  char* block_end_ = nullptr;
};

}  // namespace havrel
