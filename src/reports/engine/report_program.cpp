/*
 * Drives one report from its selection to the program that runs next. `run` parses the selection,
 * then has the loop open the files and the output, print the records and close again, calling the
 * report's hooks in a fixed order. The driver and the hooks share `state_` and `out_`. Esc only
 * sets `terminated_by_operator`, which ends the reading, and the report end is still printed.
 * After an error, `shut_down_after_error` does less on each further call.
 */
#include "reports/engine/report_program.h"

#include "frame/suite_programs.h"

namespace havrel {
namespace {

constexpr Key suspend_key = function_key(10);

}  // namespace

ReportProgram::ReportProgram(Frame& frame, const ReportTraits& traits)
    : frame_(frame),
      traits_(traits),
      out_(frame.screen, frame.files, frame.machine.outputs, frame.handover, frame.options) {}

std::string ReportProgram::run() {
  HandoverBlock& handover = frame_.handover;
  handover.next_program = handover.caller_program;
  handover.screen_title = traits_.screen_title;
  handover.start_state = "2";
  frame_.screen.clear_screen_with_header();

  state_.screen_output = traits_.device.in(handover.report_selection) == "S";
  // Kept in a member because `hand_on_selection` may clear the selection itself before
  // `choose_next_program` asks whether it was the default.
  default_selection_ = parse_report_selection(handover.report_selection);
  run_report_loop();
  hand_on_selection();
  return choose_next_program();
}

bool ReportProgram::handle_program_error(const ProgramError& error) {
  // A printer error gets this far only when the operator has answered it with Esc.
  if (is_printer_error(error)) return true;
  // Closing flushes the output, and a printer error there is now thrown instead of bringing up the
  // prompt again.
  out_.stop_offering_retries();
  // The report stops here, and its keys no longer work.
  frame_.screen.clear_message_lines();
  return false;
}

std::string ReportProgram::shut_down_after_error() {
  // The count goes up before any work, so if closing throws in case 1, the next call goes on to
  // case 2 and does not repeat the same step. Case 2 drops the output first, which leaves `close`
  // nothing to flush or finish. After that nothing is closed.
  switch (++fatal_exit_count_) {
    case 1:
      close_report_files();
      frame_.handover.next_program = frame_.handover.caller_program;
      hand_on_selection();
      return frame_.handover.caller_program;
    case 2:
      out_.drop();
      close_report_files();
      return std::string(menu_program);
    default: {
      constexpr std::string_view last_words =
          "*** CANNOT RECOVER FROM ERRORS.  RETURNING TO DOS. ***";
      frame_.screen.print(last_words);
      frame_.screen.refresh();
      // The screen is put back as the program ends, and the operator must still learn why.
      frame_.machine.terminal.leave_line(std::string(last_words));
      return "";
    }
  }
}

void ReportProgram::run_report_loop() {
  if (traits_.enlarges_handle_table) frame_.file_handles.enlarge();
  const std::vector<DataFile*> files = report_files();
  main_file_ = files.front();
  for (DataFile* file : files) file->open();
  out_.open_report_output(state_.screen_output);
  set_up_report_headings();
  if (traits_.first_page_before_reading) print_page_header();
  // The prompt empties the keyboard: keys count from the moment it says which ones work.
  show_print_prompt(frame_.screen);
  show_working_on();
  print_records();
  print_report_end();
  close_report_files();
}

void ReportProgram::print_records() {
  for (bool found = read_first_record(); found; found = read_next_record()) {
    poll_print_keys();
    const Verdict verdict = filter_report_record();
    // `past_the_range` ends the reading at once, so a filter may return it only when no later
    // record on the key path can be selected. Otherwise it has to return `skipped`.
    if (state_.terminated_by_operator || verdict == Verdict::past_the_range) return;
    if (verdict == Verdict::selected) print_report_record();
  }
}

void ReportProgram::poll_print_keys() {
  SuiteScreen& screen = frame_.screen;
  const std::optional<Key> key = screen.poll_key();
  if (key == escape_key) state_.terminated_by_operator = true;
  if (key != suspend_key) return;

  screen.show_bottom_message("Press <F10> to continue printing.");
  screen.flush_keyboard();
  // Esc is swallowed here like every key but F10, so the operator must resume before terminating.
  while (screen.wait_any_key() != suspend_key) {
  }
  show_print_prompt(screen);
}

void ReportProgram::close_report_files() {
  // The hook is asked again here, so it has to name the same files as when they were opened.
  for (DataFile* file : report_files()) file->close();
  out_.close();
  frame_.file_handles.restore();
}

bool ReportProgram::printed_default_selection() const {
  return default_selection_ && !state_.screen_output;
}

void ReportProgram::hand_on_selection() {
  HandoverBlock& handover = frame_.handover;
  if (state_.terminated_by_operator) return;
  if (printed_default_selection()) {
    handover.report_selection.clear();
    handover.report_selection_extra.clear();
  } else {
    handover.next_program = options_program;
  }
}

std::string ReportProgram::choose_next_program() const {
  if (state_.terminated_by_operator) return std::string(options_program);
  if (printed_default_selection()) return frame_.handover.caller_program;
  // For a screen run the display program starts now, and `next_program` already names the options
  // program.
  return std::string(state_.screen_output ? display_program : options_program);
}

void ReportProgram::show_working_on() {
  frame_.screen.set_normal_colour();
  frame_.screen.print_at({10, 36}, "WORKING ON");
}

bool ReportProgram::read_first_record() { return main_file_->read(file_op_read_first); }

bool ReportProgram::read_next_record() { return main_file_->read(file_op_read_next); }

void ReportProgram::print_termination_message() {
  if (state_.terminated_by_operator) out_.print("*****  PRINTING TERMINATED BY THE OPERATOR *****");
}

void ReportProgram::print_no_records_line() {
  if (state_.records_printed == 0) out_.print_line("     0 RECORDS PRINTED.");
}

void ReportProgram::print_end_strings() {
  out_.print_printer_string(frame_.handover.printer_report_end);
  out_.print_printer_line(frame_.handover.printer_eject);
}

void ReportProgram::print_report_end_without_totals() {
  print_page_footer();
  print_no_records_line();
  print_end_strings();
}

void ReportProgram::start_page() {
  // The eject has no line end, so from page 2 on it stands at the head of the page-start line.
  if (state_.page_number > 0) out_.print_printer_string(frame_.handover.printer_eject);
  out_.print_printer_line(frame_.handover.printer_page_start);
  ++state_.page_number;
}

void ReportProgram::break_page() {
  print_page_footer();
  print_page_header();
}

}  // namespace havrel
