#pragma once

#include <string>

#include "masterfiles/task_record.h"
#include "platform/database.h"
#include "runtime/data_schema.h"
#include "runtime/keyed_file_manager.h"
#include "runtime/text.h"

namespace havrel::testing {

/// A station's own file manager, with the task file open.
struct TaskStation {
  explicit TaskStation(const std::string& data_path) : TaskStation(data_path, real_clock) {}
  TaskStation(const std::string& data_path, Clock& clock) : manager(data_path, {clock}) {
    ask(file_op_open);
  }

  FileStatus ask(FileOp function_code) {
    request.function_code = function_code;
    return manager.rtm_keyed_file_request(request);
  }

  FileStatus ask(FileOp function_code, std::string_view record) {
    request.record_buffer.assign(record);
    return ask(function_code);
  }

  const std::string& buffer() const { return request.record_buffer.text(); }

  /// The records along a key path, run together.
  std::string scan(int key_number = 0) {
    request.key_number = key_number;
    std::string all;
    for (FileOp step = file_op_read_first; ask(step) == file_status_ok; step = file_op_read_next) {
      all += buffer();
    }
    manager.release_locks();
    return all;
  }

  SystemClock real_clock;
  KeyedFileManager manager;
  FileRequest request{task_record::file};
};

/// A task whose key is the number, so that tasks are in the order of their numbers.
inline std::string numbered_task(int number) {
  return fitted(right_aligned(std::to_string(number), 11, '0'), task_record::file.record_length);
}

/// SQLite's verdict on the tables and their indexes: "ok" if they are sound.
inline std::string soundness(const std::string& data_path) {
  SystemClock clock;
  Database database(database_path(data_path), {clock});
  Statement check = database.prepare("PRAGMA integrity_check");
  check.next_row();
  return std::string(check.blob());
}

}  // namespace havrel::testing
