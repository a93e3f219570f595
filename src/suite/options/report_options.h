#pragma once

#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "reports/engine/selection_layouts.h"
#include "runtime/file_definition.h"

/// What the operator is asked before each report. A `topic` is the line's name in KVBROPTS.HLP.
namespace havrel {

/// One of a few letters; the first is offered, unless the report's default text has another.
struct ChoiceLine {
  std::string_view topic;
  std::string_view label;
  Field field;
  std::string_view letters = "YN";
  std::string_view meaning = "Y/N";
};

/// From and thru, among the codes of a master file.
struct CodeRangeLine {
  std::string_view topic;
  std::string_view label;
  RangeFields range;
  const FileDefinition* file;
};

/// From and thru, each a client code with a job number right behind it.
struct JobRangeLine {
  RangeFields range;
};

/// The last due date to print, and perhaps the first.
struct DueDatesLine {
  std::optional<DateFields> from{};
  DateFields thru;
  /// Offers today as the last date; otherwise the latest date that there is.
  bool thru_today = false;
};

using OptionLine = std::variant<ChoiceLine, CodeRangeLine, JobRangeLine, DueDatesLine>;

struct ReportOptions {
  std::string_view program;
  DefaultText default_text;
  /// The last position of the selection, and the last line of the form.
  Field device;
  std::vector<OptionLine> lines;
};

/// Throws ProgramError if `program` is not one of the reports.
ReportOptions report_options_of(std::string_view program);

}  // namespace havrel
