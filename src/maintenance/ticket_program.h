#pragma once

#include "forms/entry_program.h"
#include "maintenance/print_after_entry.h"
#include "masterfiles/data_files.h"

namespace havrel {

/// Maintains the job tickets. A ticket takes its account executive from its job, and its budget and
/// due date from the job's estimate; what it takes from there cannot be keyed.
class TicketProgram final : public EntryProgram {
 public:
  explicit TicketProgram(Frame& frame);

  DataFile& main_file() override { return tickets_; }
  HookAnswer init_entry_program() override;
  void open_program_files() override { access_program_files(file_op_open); }
  void close_program_files() override { access_program_files(file_op_close); }
  std::optional<std::string> finish_entry_program() override;

  HookAnswer check_field_on_add(int field) override { return check_ticket_field(field); }
  HookAnswer check_field_on_change(int field) override { return check_ticket_field(field); }
  HookAnswer check_record_before_add(WritePhase /*phase*/) override { return note_for_printing(); }
  HookAnswer check_record_before_rewrite(WritePhase /*phase*/) override {
    return note_for_printing();
  }
  HookAnswer prepare_search_entry() override;
  LookupFile select_lookup_file(int field) override;
  void show_field_lookups(int field) override { show_ticket_field_lookups(field); }

 private:
  void access_program_files(FileOp function_code);
  HookAnswer note_for_printing();

  HookAnswer check_ticket_field(int field);
  void take_executive_from_job();
  void take_budget_due_from_estimate();
  void protect_department_note(int field);

  /// Each returns false if the value is to be refused.
  bool show_ticket_field_lookups(int field);
  bool check_ticket_client();
  bool check_ticket_job();
  bool check_ticket_executive();

  void show_job_dates();
  void show_beside(int field, std::string_view text);
  void fill_in(int field, std::string_view value);
  void protect_if(bool condition, int field, EntryType otherwise);

  SuiteScreen& screen_;
  const SuiteOptions& options_;
  PrintAfterEntry printing_;
  TicketFile tickets_;
  EstimateFile estimates_;
  ClientFile clients_;
  JobFile jobs_;
  EmployeeFile employees_;
};

}  // namespace havrel
