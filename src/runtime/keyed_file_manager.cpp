/*
 * Passes requests to the open file that their number names, over one record store that the files
 * share. The store is made when a file is opened or a transaction begins, and initialise drops it.
 * Version numbers carry on from one store to the next through versions_before_.
 */
#include "runtime/keyed_file_manager.h"

#include <utility>

#include "platform/program_error.h"
#include "runtime/open_file.h"
#include "runtime/record_store.h"

namespace havrel {

KeyedFileManager::KeyedFileManager(std::string data_path, const LockWaiting& waiting)
    : data_path_(std::move(data_path)), waiting_(waiting) {}

// Defined here because std::unique_ptr needs the complete types to delete what it holds.
KeyedFileManager::~KeyedFileManager() = default;

FileStatus KeyedFileManager::rtm_keyed_file_request(FileRequest& request) {
  switch (request.function_code) {
    case file_op_initialise:
      // The open files were built on the store, so they go before it.
      open_files_.clear();
      // The extra 1 sets the new version apart from the old store's last epoch: after epoch 7 with
      // nothing before, data_version() gives 8.
      if (store_) versions_before_ += store_->data_epoch() + 1;
      store_.reset();
      return file_status_ok;
    case file_op_open:
      close(request);
      // The number is counted up only once the file is in the map, so an exception here leaves the
      // request marked as closed.
      open_files_.emplace(last_file_number_ + 1, std::make_unique<OpenFile>(store(), request.file));
      request.file_number = ++last_file_number_;
      return file_status_ok;
    case file_op_close:
      close(request);
      return file_status_ok;
    default:
      const auto file = open_files_.find(request.file_number);
      if (file == open_files_.end()) {
        throw ProgramError(ErrorNumber::internal_error, "the file is not open");
      }
      return file->second->perform(request);
  }
}

// Without a store there are no locks to give up, which counts as success.
bool KeyedFileManager::release_locks() { return !store_ || store_->release_locks(); }

void KeyedFileManager::in_one_transaction(const std::function<void()>& work) {
  store().in_one_transaction(work);
}

bool KeyedFileManager::write_all_or_none(const std::function<bool()>& work, WriteLock lock) {
  return store().write_all_or_none(work, lock);
}

std::uint64_t KeyedFileManager::data_version(const FileRequest& request) {
  // Until a file is opened nothing has been read, and the database may not even be there.
  if (!store_) return versions_before_;
  const auto file = open_files_.find(request.file_number);
  if (file != open_files_.end()) return versions_before_ + file->second->data_version();
  store_->before_read();
  return versions_before_ + store_->data_epoch();
}

RecordStore& KeyedFileManager::store() {
  if (!store_) store_ = std::make_unique<RecordStore>(data_path_, waiting_);
  return *store_;
}

void KeyedFileManager::close(FileRequest& request) {
  release_locks();
  // Sets the request's number to 0 as it erases. No open file has number 0, so closing twice does
  // no harm.
  open_files_.erase(std::exchange(request.file_number, 0));
}

std::optional<int> rtm_find_free_file_number(std::span<const int> file_number_table, int lowest) {
  constexpr int highest = 255;
  for (int number = lowest; number <= highest; ++number) {
    // Numbers beyond the table count as free: for a table of 3 entries and a lowest of 3, the
    // result is 3. The lowest must not be negative, as it indexes the table.
    if (number >= std::ssize(file_number_table) || file_number_table[number] == 0) return number;
  }
  return std::nullopt;
}

}  // namespace havrel
