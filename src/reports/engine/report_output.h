#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "frame/frame.h"
#include "platform/output.h"

namespace havrel {

/// The lines of a report on their way to the report file or the printer. Texts are in the code
/// page. After a printer error the operator is asked, and Enter goes on with nothing lost or
/// doubled; Esc, and every other failure, is thrown. Database locks are let go before each write.
class ReportOutput {
 public:
  explicit ReportOutput(Frame& frame) : frame_(frame) {}

  void open_report_output(bool screen_output);

  /// Prints without a line end.
  void print(std::string_view text);
  void print_line(std::string_view text = "");

  /// Prints blanks until the next character would stand in `column`, counted from 1.
  void advance_to_column(std::size_t column);

  /// On return, all that was printed has been handed to the file or the printer.
  void flush();

  /// Flushes and finishes the output. Harmless if it is not open or has failed.
  void close();

 private:
  Frame& frame_;
  std::unique_ptr<Output> output_;
};

}  // namespace havrel
