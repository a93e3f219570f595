#pragma once

#include "forms/field_hooks.h"
#include "forms/form_display.h"
#include "frame/suite_options.h"
#include "runtime/form.h"
#include "tasks/task_lookups.h"

namespace havrel {

/// Which fields of a task can be keyed and which must be, and how one field settles another.
class TaskFieldRules {
 public:
  TaskFieldRules(Form& form, FormDisplay& display, TaskLookups& lookups,
                 const SuiteOptions& options)
      : form_(form), display_(display), lookups_(lookups), options_(options) {}

  /// For a change: closes client and job, and the estimates that the estimating module has made.
  void protect_fields();

  /// Refuses a code that is not on file, and settles the fields that hang on this one.
  HookAnswer after_field_entry(int field);

 private:
  void default_employee_from_department();
  void apply_date_part_rule(int field, int month);
  void update_status_rule();
  void demand(int field);
  void close_and_blank(int field);

  Form& form_;
  FormDisplay& display_;
  TaskLookups& lookups_;
  const SuiteOptions& options_;
};

}  // namespace havrel
