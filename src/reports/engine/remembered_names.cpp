/*
 * Keeps names by code in one hash table per file, so that a repeated question needs no look-up in
 * the file. A miss goes to the file, stores the answer, and then reads on to store the names of
 * the records that follow. The tables share one budget of bytes; once one of them cannot grow,
 * `full_` stops the growth of all until a file is found to have a new version, which also drops
 * that file's names.
 */
#include "reports/engine/remembered_names.h"

#include <algorithm>
#include <functional>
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

constexpr std::size_t first_cells = 64;

/// The first byte of a cell in use; a free cell starts with a zero.
constexpr char in_use = 1;

std::size_t code_size_of(const FileDefinition& file) {
  std::size_t size = 0;
  for (const Field& field : file.key_paths[0].fields) size += field.width;
  return size;
}

}  // namespace

std::size_t RememberedNames::hash_of(std::string_view code) {
  return std::hash<std::string_view>{}(code);
}

RememberedNames::RememberedNames(std::size_t most_bytes, Hash hash)
    : most_bytes_(most_bytes), hash_(hash) {}

std::string_view RememberedNames::name_of(DataFile& file, std::string_view code) {
  Remembered& remembered = remembered_of(file);
  const auto name_in = [&](const char* cell) {
    return std::string_view(cell + 1 + remembered.code_size, remembered.name_size);
  };
  // A table without cells must not reach `cell_for`, where the mask would wrap round.
  if (remembered.used > 0 && code.size() == remembered.code_size) {
    if (const char* const cell = cell_for(remembered, code); *cell == in_use) {
      return name_in(cell);
    }
  }
  const bool found = file.look_up(code);
  const std::string_view name = file[file.definition().name_field];
  // Stored before reading ahead, which moves the file on from this record. Without room the file's
  // own view is handed out, and nothing more is read that could spoil it.
  if (remember(remembered, code, name) == nullptr) return name;
  if (found) read_ahead(remembered);
  // Reading ahead may have moved the cells.
  return name_in(cell_for(remembered, code));
}

RememberedNames::Remembered& RememberedNames::remembered_of(DataFile& file) {
  const std::uint64_t version = file.data_version();
  const auto remembered = std::ranges::find(files_, &file, &Remembered::file);
  if (remembered == files_.end()) {
    const FileDefinition& definition = file.definition();
    files_.push_back({.file = &file,
                      .version = version,
                      .code_size = code_size_of(definition),
                      .name_size = definition.name_field.width,
                      .cells = {},
                      .used = 0});
    return files_.back();
  }
  if (remembered->version != version) {
    bytes_ -= remembered->cells.size();
    remembered->version = version;
    // Assigning a new vector gives the memory back, as `bytes_` now assumes; `clear` would keep
    // it.
    remembered->cells = std::vector<char>();
    remembered->used = 0;
    full_ = false;
  }
  return *remembered;
}

// Tries one cell after another from the hash: with 64 cells, a hash of 130 starts at 2, goes on to
// 3 if another code is there, and wraps from 63 to 0. The search ends because half the cells or
// more are free, and a free cell proves the code absent because names are never removed singly.
char* RememberedNames::cell_for(Remembered& remembered, std::string_view code) const {
  const std::size_t size = remembered.cell_size();
  const std::size_t mask = remembered.cell_count() - 1;
  for (std::size_t place = hash_(code) & mask;; place = (place + 1) & mask) {
    char* const cell = remembered.cells.data() + place * size;
    if (*cell != in_use || std::string_view(cell + 1, remembered.code_size) == code) return cell;
  }
}

const char* RememberedNames::remember(Remembered& remembered, std::string_view code,
                                      std::string_view name) {
  // Room is made before the cell is sought, since growing moves the cells.
  if (code.size() != remembered.code_size || name.size() != remembered.name_size ||
      !make_room(remembered)) {
    return nullptr;
  }
  char* const cell = cell_for(remembered, code);
  if (*cell != in_use) {
    *cell = in_use;
    std::ranges::copy(code, cell + 1);
    std::ranges::copy(name, cell + 1 + code.size());
    ++remembered.used;
  }
  return cell;
}

bool RememberedNames::make_room(Remembered& remembered) {
  const std::size_t size = remembered.cell_size();
  const std::size_t count = remembered.cell_count();
  // With 64 cells the 32nd name still fits; the 33rd needs 66 and doubles the table to 128.
  if (2 * (remembered.used + 1) <= count) return true;
  const std::size_t more = (std::max(first_cells, 2 * count) - count) * size;
  if (full_ || bytes_ + more > most_bytes_) {
    full_ = true;
    return false;
  }
  try {
    // The new table is allocated before the old one is given up, so a `bad_alloc` leaves the names
    // as they were. Codes are placed afresh because the mask has changed.
    const std::vector<char> old =
        std::exchange(remembered.cells, std::vector<char>(remembered.cells.size() + more));
    for (std::size_t at = 0; at < old.size(); at += size) {
      if (old[at] != in_use) continue;
      std::copy_n(old.data() + at, size,
                  cell_for(remembered, {old.data() + at + 1, remembered.code_size}));
    }
  } catch (const std::bad_alloc&) {
    full_ = true;
    return false;
  }
  bytes_ += more;
  return true;
}

// Goes on from the record that the look-up found, and needs a table that has cells, so `name_of`
// remembers that record first.
void RememberedNames::read_ahead(Remembered& remembered) {
  DataFile& file = *remembered.file;
  const FileDefinition& definition = file.definition();
  try {
    for (int count = 0; count < read_ahead_records; ++count) {
      if (!file.read(file_op_read_next)) return;
      const std::string code = definition.key_paths[0].key_of(file.record().text());
      // The records after one remembered were most likely read with it.
      if (*cell_for(remembered, code) == in_use) return;
      if (remember(remembered, code, file[definition.name_field]) == nullptr) return;
    }
  } catch (const ProgramError& error) {
    // A damaged record is left for a look-up of its own key to report.
    if (error.number != ErrorNumber::file_damaged) throw;
  }
}

std::size_t memory_to_remember(Process& process) {
  const std::optional<std::size_t> limit = process.memory_limit();
  // A limit of 100 MiB allows 25; from 192 MiB up the fixed 48 applies.
  return limit ? std::min(most_remembered_bytes, *limit / 4) : most_remembered_bytes;
}

}  // namespace havrel
