#pragma once

#include "forms/entry_program.h"
#include "masterfiles/data_files.h"

namespace havrel {

/// The control record, beside the billing categories that the job spreadsheet shows.
FormDefinition control_form();

/// Changes the control record. Its status codes and billing categories must be on file.
class ControlProgram final : public EntryProgram {
 public:
  explicit ControlProgram(Frame& frame);

  void open_program_files() override;
  void close_program_files() override;
  DataFile& main_file() override { return control_; }

  HookAnswer check_field_on_change(int field) override;
  void show_field_lookups(int field) override { check_field_on_change(field); }
  LookupFile select_lookup_file(int field) override;

 private:
  DataFile* master_file_of(int field);

  SuiteScreen& screen_;
  ControlFile control_;
  StatusCodeFile status_codes_;
  BillingCategoryFile categories_;
};

}  // namespace havrel
