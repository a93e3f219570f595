#include "maintenance/status_code_program.h"

namespace havrel {
namespace {

FormDefinition status_code_form() {
  return {
      .title = "Task Status Code Records",
      .pages = {{
          "",
          "",
          "",
          "",
          "             1. Status code         ___",
          "",
          "             2. Status description  ____________________",
      }},
      .fields = {{.record_field = status_code_record::status_code,
                  .row = 7,
                  .column = 37,
                  .required = true},
                 {.record_field = status_code_record::status_description,
                  .row = 9,
                  .column = 37,
                  .required = true}},
  };
}

}  // namespace

StatusCodeProgram::StatusCodeProgram(Frame& frame)
    : EntryProgram(frame, "KQDSCODE", status_code_form()), codes_(frame.files) {}

}  // namespace havrel
