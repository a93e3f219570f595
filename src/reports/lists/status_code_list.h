#pragma once

#include <string_view>
#include <vector>

#include "masterfiles/data_files.h"
#include "reports/lists/list_program.h"

namespace havrel {

/// Every status code with its description.
class StatusCodeList final : public ListProgram {
 public:
  explicit StatusCodeList(Frame& frame);

 private:
  std::vector<DataFile*> report_files() override { return {&codes_}; }
  /// There is nothing to narrow, so every selection is the default one.
  bool parse_report_selection(std::string_view /*selection*/) override { return true; }
  /// The list is too short for its progress to be shown.
  void show_working_on() override {}
  Verdict filter_report_record() override { return Verdict::selected; }
  void print_report_record() override;

  StatusCodeFile codes_;
};

}  // namespace havrel
