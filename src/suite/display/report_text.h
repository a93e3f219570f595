#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "frame/handover_block.h"

namespace havrel {

/// A report file as lines to be looked at: without the printer's control strings, and with a line
/// of its own for each page break. A line is converted only when it is asked for.
class ReportText {
 public:
  /// `handover` tells the control strings that the report was written with.
  ReportText(std::string file_contents, const HandoverBlock& handover);
  ReportText(const ReportText&) = delete;

  int line_count() const { return static_cast<int>(lines_.size()); }
  /// The characters in the longest line.
  int width() const { return static_cast<int>(width_); }

  /// Lines count from 0.
  bool is_page_break(int number) const;
  /// In the code page, with blanks for control characters.
  std::string line(int number) const;

 private:
  void add_file_line(std::string_view text);
  void add_line(std::string_view text);

  std::string text_;
  std::vector<std::string_view> lines_;
  std::size_t width_ = 0;
};

}  // namespace havrel
