#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "frame/file_gateway.h"
#include "frame/handover_block.h"
#include "frame/suite_options.h"
#include "frame/suite_screen.h"
#include "platform/output.h"
#include "platform/program_error.h"

namespace havrel {

/// Whether the operator is offered to try again after this error.
bool is_printer_error(const ProgramError& error);

/// Shows the keys that work while a report runs, and empties the keyboard.
void show_print_prompt(SuiteScreen& screen);

/// The lines of a report on their way to the report file or the printer. Texts are in the code
/// page. After a printer error the operator is asked, and Enter goes on with nothing lost or
/// doubled; Esc, and every other failure, is thrown. Database locks are let go before each write.
class ReportOutput {
 public:
  /// The printer and the report file are found through `handover`, and the report file is the one
  /// of the station in `options`. The screen asks about printer errors.
  ReportOutput(SuiteScreen& screen, FileGateway& files, Outputs& outputs,
               const HandoverBlock& handover, const SuiteOptions& options)
      : screen_(screen), files_(files), outputs_(outputs), handover_(handover), options_(options) {}

  void open_report_output(bool screen_output);

  /// Prints without a line end. A control character, which only another module can have stored in
  /// a field, is printed as a blank on a printer and as its picture in a file.
  void print(std::string_view text);
  void print_line(std::string_view text = "");

  /// Prints one of the printer's own strings, such as the eject, as it is.
  void print_printer_string(std::string_view text);
  void print_printer_line(std::string_view text);

  /// Prints blanks until the next character would stand in `column`, counted from 1.
  void advance_to_column(std::size_t column);

  /// On return, all that was printed has been handed to the file or the printer, unless it is to
  /// be written with a change.
  void flush();

  /// Has `change_and_print` make a change to the data files and print what lists it, then writes
  /// that, so that both happen or neither: the change is made in one write that stays only once the
  /// lines are written, and for a file on disk, and a hang-up or a request to end waits from the
  /// change to its commit. A printer that takes nothing now is waited for with nothing in hand,
  /// and `change_and_print` is then run again. False, with nothing printed, if it returns false.
  /// Where a printer takes only part of the lines, the change stays and the lines are also kept
  /// in a new file among the printouts, if one can be made, which a printer error names.
  bool write_with(const std::function<bool()>& change_and_print);

  /// Flushes, and makes what has been written survive a power cut, as far as the output can.
  void make_durable();

  /// Flushes and finishes the output. Harmless if it is not open or has failed.
  void close();

  /// Lets go of the output, and of what has not reached it, without finishing it.
  void drop();

  /// From now on printer errors are thrown like any other.
  void stop_offering_retries() { offers_retries_ = false; }

 private:
  std::unique_ptr<Output> open_report_file();
  std::unique_ptr<Output> open_printer();
  /// Writes the lines of a change to a new printout of their own, and returns its name; or an
  /// empty name if that printout cannot be made.
  std::string keep_unprinted_lines();
  void attempt(const std::function<void()>& operation);
  /// After an error of the output: true if the operator has it tried again. Otherwise the output
  /// is let go.
  bool tries_again_after(const ProgramError& error);
  bool operator_wants_retry(const ProgramError& error);

  SuiteScreen& screen_;
  FileGateway& files_;
  Outputs& outputs_;
  const HandoverBlock& handover_;
  const SuiteOptions& options_;
  std::unique_ptr<Output> output_;
  bool is_device_ = false;
  bool offers_retries_ = true;
  /// Printed but not yet written, as the bytes that the output takes.
  std::string pending_;
  std::size_t line_length_ = 0;
  /// What is printed waits to be written with a change.
  bool holding_ = false;
  /// The printout that holds the lines of a change that the printer has yet to take in full.
  std::string unprinted_;
};

}  // namespace havrel
