/*
 * Lays out the one-page form for a status code and its description, both of them required, and
 * hands it to the base entry program. This program adds no field checks of its own to those that
 * the form defines.
 */
#include "maintenance/status_code_program.h"

namespace havrel {

FormDefinition status_code_form() {
  using namespace status_code_record;
  return {
      .title = "Task Status Code Records",
      .pages = {{
          "",
          "",
          "",
          "",
          {"             1. Status code         ___", {status_code}},
          "",
          {"             2. Status description  ____________________", {status_description}},
      }},
      .fields = {{.record_field = status_code, .required = true},
                 {.record_field = status_description, .required = true}},
  };
}

StatusCodeProgram::StatusCodeProgram(Frame& frame)
    : EntryProgram(frame, "KQDSCODE", status_code_form()), codes_(frame.files) {}

}  // namespace havrel
