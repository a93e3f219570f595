#pragma once

#include <sqlite3.h>

#include <map>
#include <set>

namespace havrel::testing {

/// Stands between SQLite and the disk for the databases that are opened while it lives. It can make
/// writes fail, and it notes a sync without waiting for one, which keeps long runs quick.
class SimulatedDisk : private sqlite3_vfs {
 public:
  SimulatedDisk();
  SimulatedDisk(const SimulatedDisk&) = delete;
  ~SimulatedDisk();

  struct Fault {
    /// Which of the writes, syncs and deletions from now on fails, counting from 1.
    int operation = 0;
    int system_error = 0;
    /// Whether all later ones fail too.
    bool lasting = false;
  };
  void set_fault(Fault fault);
  void mend() { set_fault({}); }
  bool has_failed() const { return fault_.operation > 0 && operations_ >= fault_.operation; }

  /// Whether a power cut now would lose nothing that was written or deleted.
  bool all_synced() const { return unsynced_.empty() && !unsynced_deletion_; }

 private:
  static int open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* granted);
  static int remove(sqlite3_vfs* vfs, const char* name, int sync_directory);
  static int write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset);
  static int sync(sqlite3_file* file, int flags);
  bool fails_now();

  struct Methods : sqlite3_io_methods {
    const sqlite3_io_methods* real;
    SimulatedDisk* disk;
  };

  sqlite3_vfs* real_ = sqlite3_vfs_find(nullptr);
  std::map<const sqlite3_io_methods*, Methods> methods_;
  Fault fault_;
  int operations_ = 0;
  std::set<const sqlite3_file*> unsynced_;
  bool unsynced_deletion_ = false;
};

}  // namespace havrel::testing
