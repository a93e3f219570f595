#include "reports/engine/remembered_names.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <new>
#include <optional>
#include <utility>

#include "platform/program_error.h"

namespace havrel {
namespace {

/// Records read beyond one that was not remembered.
constexpr int read_ahead_records = 31;

/// Room for the names of the jobs of several million tasks.
constexpr std::size_t most_remembered_bytes = std::size_t{48} << 20;

constexpr std::size_t first_slots = 64;

/// What an entry costs beyond its code and name: its two sizes, and what the allocator keeps.
constexpr std::size_t entry_overhead = 2 + 16;

/// The code or the name of an entry.
std::string_view code_in(const char* entry) {
  return {entry + 2, static_cast<unsigned char>(entry[0])};
}

std::string_view name_in(const char* entry) {
  return {entry + 2 + static_cast<unsigned char>(entry[0]), static_cast<unsigned char>(entry[1])};
}

}  // namespace

std::size_t RememberedNames::hash_of(std::string_view code) {
  return std::hash<std::string_view>{}(code);
}

RememberedNames::RememberedNames(std::size_t most_bytes, Hash hash)
    : most_bytes_(most_bytes), hash_(hash) {}

std::string_view RememberedNames::name_of(DataFile& file, std::string_view code) {
  Remembered& remembered = remembered_of(file);
  if (remembered.used > 0) {
    if (const Slot& slot = slot_for(remembered, hash_(code), code); slot.entry) {
      return name_in(slot.entry.get());
    }
  }
  const bool found = file.look_up(code);
  const std::string_view name = file[file.definition().name_field];
  const char* const kept = remember(remembered, code, name);
  if (kept == nullptr) return name;
  if (found) read_ahead(remembered);
  return name_in(kept);
}

RememberedNames::Remembered& RememberedNames::remembered_of(DataFile& file) {
  const std::uint64_t version = file.data_version();
  const auto remembered = std::ranges::find(files_, &file, &Remembered::file);
  if (remembered == files_.end()) {
    files_.push_back({.file = &file, .version = version, .slots = {}, .used = 0, .bytes = 0});
    return files_.back();
  }
  if (remembered->version != version) {
    bytes_ -= remembered->bytes;
    remembered->version = version;
    remembered->slots = std::vector<Slot>();
    remembered->used = remembered->bytes = 0;
    full_ = false;
  }
  return *remembered;
}

RememberedNames::Slot& RememberedNames::slot_for(Remembered& remembered, std::size_t hash,
                                                 std::string_view code) {
  const std::size_t mask = remembered.slots.size() - 1;
  for (std::size_t place = hash & mask;; place = (place + 1) & mask) {
    Slot& slot = remembered.slots[place];
    if (!slot.entry || (slot.hash == hash && code_in(slot.entry.get()) == code)) return slot;
  }
}

const char* RememberedNames::remember(Remembered& remembered, std::string_view code,
                                      std::string_view name) {
  constexpr std::size_t longest = std::numeric_limits<unsigned char>::max();
  if (code.size() > longest || name.size() > longest) return nullptr;
  const std::size_t entry_size = code.size() + name.size() + entry_overhead;
  if (!make_room(remembered, entry_size)) return nullptr;
  const std::size_t hash = hash_(code);
  Slot& slot = slot_for(remembered, hash, code);
  if (slot.entry) return slot.entry.get();
  try {
    slot.entry = std::make_unique_for_overwrite<char[]>(2 + code.size() + name.size());
  } catch (const std::bad_alloc&) {
    full_ = true;
    return nullptr;
  }
  slot.hash = hash;
  char* const entry = slot.entry.get();
  entry[0] = static_cast<char>(code.size());
  entry[1] = static_cast<char>(name.size());
  std::ranges::copy(code, entry + 2);
  std::ranges::copy(name, entry + 2 + code.size());
  ++remembered.used;
  remembered.bytes += entry_size;
  bytes_ += entry_size;
  return entry;
}

bool RememberedNames::make_room(Remembered& remembered, std::size_t entry_size) {
  std::vector<Slot>& slots = remembered.slots;
  const bool grows = 2 * (remembered.used + 1) > slots.size();
  const std::size_t count = grows ? std::max(first_slots, 2 * slots.size()) : slots.size();
  const std::size_t more = (count - slots.size()) * sizeof(Slot);
  if (full_ || bytes_ + more + entry_size > most_bytes_) {
    full_ = true;
    return false;
  }
  if (!grows) return true;
  try {
    std::vector<Slot> old = std::exchange(slots, std::vector<Slot>(count));
    for (Slot& slot : old) {
      if (!slot.entry) continue;
      std::size_t place = slot.hash & (count - 1);
      while (slots[place].entry) place = (place + 1) & (count - 1);
      slots[place] = std::move(slot);
    }
  } catch (const std::bad_alloc&) {
    full_ = true;
    return false;
  }
  remembered.bytes += more;
  bytes_ += more;
  return true;
}

void RememberedNames::read_ahead(Remembered& remembered) {
  DataFile& file = *remembered.file;
  const FileDefinition& definition = file.definition();
  try {
    for (int count = 0; count < read_ahead_records; ++count) {
      if (!file.read(file_op_read_next)) return;
      const std::string code = definition.key_paths[0].key_of(file.record().text());
      if (remember(remembered, code, file[definition.name_field]) == nullptr) return;
    }
  } catch (const ProgramError& error) {
    // A damaged record is left for a look-up of its own key to report.
    if (error.number != ErrorNumber::file_damaged) throw;
  }
}

std::size_t memory_to_remember(Process& process) {
  const std::optional<std::size_t> limit = process.memory_limit();
  return limit ? std::min(most_remembered_bytes, *limit / 4) : most_remembered_bytes;
}

}  // namespace havrel
