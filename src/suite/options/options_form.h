#pragma once

#include <optional>
#include <vector>

#include "runtime/form.h"
#include "suite/options/report_options.h"

namespace havrel {

/// How a field of an options form depends on the master files and on the other fields.
struct FieldLinks {
  /// What its pick list offers, if it has one.
  const FileDefinition* file = nullptr;
  /// For a job number: the client whose jobs are offered.
  std::optional<Field> client{};
  /// Whose value it takes when it is left blank.
  std::optional<Field> if_blank{};
};

/// A report's options laid out on the screen. The form's record is the report's selection.
struct OptionsForm {
  FormDefinition definition;
  /// One for each field of the definition.
  std::vector<FieldLinks> links;
  /// The selection that narrows nothing, sent to the screen.
  Record default_selection;
};

OptionsForm lay_out_options(const ReportOptions& options, const Date& today);

}  // namespace havrel
