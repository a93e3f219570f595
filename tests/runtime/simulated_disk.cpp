/*
 * Puts a layer between SQLite and the real file system that can make chosen writes, syncs and
 * deletions fail. It registers itself as the default VFS, and `open` gives each opened file a
 * method table whose write and sync lead back here. All three operations ask `fails_now` first, so
 * a failing one leaves the real file untouched. The disk must outlive the files opened through it,
 * because their method tables lie inside it.
 */
#include "simulated_disk.h"

#include <cerrno>

namespace havrel::testing {

SimulatedDisk::SimulatedDisk() : sqlite3_vfs(*sqlite3_vfs_find(nullptr)) {
  zName = "simulated";
  xOpen = open;
  xDelete = remove;
  sqlite3_vfs_register(this, 1);
}

SimulatedDisk::~SimulatedDisk() {
  sqlite3_vfs_unregister(this);
  sqlite3_vfs_register(real_, 1);
}

void SimulatedDisk::set_fault(Fault fault) {
  // Operations are counted from here on, so the fault's number is relative to this call.
  fault_ = fault;
  operations_ = 0;
}

bool SimulatedDisk::fails_now() {
  ++operations_;
  // After the chosen operation, later ones fail only if the fault is lasting.
  if (!has_failed() || (operations_ > fault_.operation && !fault_.lasting)) return false;
  errno = fault_.system_error;
  return true;
}

int SimulatedDisk::open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags,
                        int* granted) {
  auto* disk = static_cast<SimulatedDisk*>(vfs);
  const int result = disk->real_->xOpen(disk->real_, name, file, flags, granted);
  // A file that could not be opened may have no methods, and then there is nothing to wrap.
  if (file->pMethods != nullptr) {
    Methods& methods = disk->methods_[file->pMethods] = {*file->pMethods, file->pMethods, disk};
    methods.xWrite = write;
    methods.xSync = sync;
    file->pMethods = &methods;
  }
  return result;
}

int SimulatedDisk::remove(sqlite3_vfs* vfs, const char* name, int sync_directory) {
  auto* disk = static_cast<SimulatedDisk*>(vfs);
  if (disk->fails_now()) return SQLITE_IOERR_DELETE;
  // Notes whether SQLite asked for the directory to be synced after the deletion. The real
  // deletion is told not to, which saves time.
  disk->unsynced_deletion_ = sync_directory == 0;
  return disk->real_->xDelete(disk->real_, name, 0);
}

int SimulatedDisk::write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  const auto* methods = static_cast<const Methods*>(file->pMethods);
  // A full disk has its own result code in SQLite, so errno decides which one is returned.
  if (methods->disk->fails_now()) return errno == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  methods->disk->unsynced_.insert(file);
  return methods->real->xWrite(file, bytes, count, offset);
}

int SimulatedDisk::sync(sqlite3_file* file, int /*flags*/) {
  SimulatedDisk* disk = static_cast<const Methods*>(file->pMethods)->disk;
  if (disk->fails_now()) return SQLITE_IOERR_FSYNC;
  // The real sync is never called; the file is only struck off the list of those with unsynced
  // writes.
  disk->unsynced_.erase(file);
  return SQLITE_OK;
}

}  // namespace havrel::testing
