#pragma once

#include "forms/entry_program.h"
#include "masterfiles/data_files.h"

namespace havrel {

/// A status code and its description.
FormDefinition status_code_form();

/// Maintains the status codes that tasks and the control record refer to.
class StatusCodeProgram final : public EntryProgram {
 public:
  explicit StatusCodeProgram(Frame& frame);

  void open_program_files() override { codes_.open(); }
  void close_program_files() override { codes_.close(); }
  DataFile& main_file() override { return codes_; }

 private:
  StatusCodeFile codes_;
};

}  // namespace havrel
