#include "reports/engine/report_output.h"

#include "frame/frame.h"
#include "platform/code_page.h"
#include "platform/end_requests.h"
#include "runtime/text.h"

namespace havrel {
namespace {

/// How much is gathered for one write to a file.
constexpr std::size_t file_block_size = 65'536;

}  // namespace

bool is_printer_error(const ProgramError& error) {
  return error.number == ErrorNumber::device_timeout || error.number == ErrorNumber::device_fault ||
         error.number == ErrorNumber::out_of_paper;
}

void show_print_prompt(SuiteScreen& screen) {
  screen.show_bottom_message(
      "Press <F10> to suspend printing.  Press <Esc> to terminate printing.");
  screen.flush_keyboard();
}

void ReportOutput::open_report_output(bool screen_output) {
  // The output never outlives the program, so its number need only be free, not marked as taken.
  get_free_file_number(handover_, 1);
  attempt([&] { output_ = screen_output ? open_report_file() : open_printer(); });
  is_device_ = output_->is_device();
}

void ReportOutput::print(std::string_view text) {
  line_length_ += text.size();
  if (is_device_) {
    append_printable(pending_, text);
  } else {
    append_glyphs_as_utf8(pending_, text);
  }
}

void ReportOutput::print_printer_string(std::string_view text) {
  line_length_ += text.size();
  if (is_device_) {
    pending_ += text;
  } else {
    append_as_utf8(pending_, text);
  }
}

void ReportOutput::print_line(std::string_view text) {
  print(text);
  pending_ += is_device_ ? "\r\n" : "\n";
  line_length_ = 0;
  if (!holding_ && (is_device_ || pending_.size() >= file_block_size)) flush();
}

void ReportOutput::print_printer_line(std::string_view text) {
  print_printer_string(text);
  print_line();
}

void ReportOutput::advance_to_column(std::size_t column) {
  if (column > line_length_ + 1) print(blanks(column - line_length_ - 1));
}

void ReportOutput::flush() {
  if (holding_) return;
  for (std::string_view rest = pending_; !rest.empty();) {
    attempt([&] { rest.remove_prefix(output_->write_some(rest)); });
  }
  pending_.clear();
}

bool ReportOutput::write_with(const std::function<bool()>& change_and_print) {
  flush();
  for (;;) {
    std::optional<EndRequestsHeld> held;
    std::size_t written = 0;
    bool changed = false;
    bool kept = false;
    bool writing = false;
    try {
      kept = files_.write_all_or_none(
          [&] {
            pending_.clear();
            line_length_ = 0;
            holding_ = true;
            changed = change_and_print();
            holding_ = false;
            if (!changed) return false;
            held.emplace();
            writing = true;
            written = output_->write_now(pending_);
            if (written == pending_.size()) output_->make_durable();
            writing = false;
            return written > 0;
          },
          WriteLock::everybody);
    } catch (const ProgramError& error) {
      holding_ = false;
      // Lines whose change did not stay must not stand in the listing either.
      if (written > 0) output_->take_back(written);
      pending_.clear();
      held.reset();
      // After an error that is not the output's, what it took of the changes before is finished
      // with the report.
      if (writing && tries_again_after(error)) continue;
      throw;
    } catch (...) {
      holding_ = false;
      throw;
    }
    if (kept) {
      // The change is made for good, and a printer that stalls now must not lose its lines.
      if (written < pending_.size()) unprinted_ = keep_unprinted_lines();
      pending_.erase(0, written);
      held.reset();
      flush();
      unprinted_.clear();
      return true;
    }
    pending_.clear();
    if (!changed) return false;
    held.reset();
    attempt([&] { output_->wait_for_room(); });
  }
}

std::string ReportOutput::keep_unprinted_lines() {
  try {
    std::unique_ptr<Output> kept = outputs_.open_printer(
        {.printer = "", .print_command = "", .printed_directory = handover_.data_path + "printed"});
    kept->write_now(pending_);
    kept->close();
    return kept->name();
  } catch (const ProgramError&) {
    // The copy is only in case the printer stalls later; the lines still go to the printer.
    return "";
  }
}

void ReportOutput::make_durable() {
  flush();
  attempt([&] { output_->make_durable(); });
}

void ReportOutput::close() {
  if (!output_) return;
  flush();
  attempt([&] { output_->close(); });
  drop();
}

void ReportOutput::drop() {
  output_.reset();
  pending_.clear();
}

std::unique_ptr<Output> ReportOutput::open_report_file() {
  return outputs_.open_report_file(report_file_path(handover_, options_.station_code));
}

std::unique_ptr<Output> ReportOutput::open_printer() {
  return outputs_.open_printer({.printer = handover_.suite_item("printer"),
                                .print_command = handover_.suite_item("print_command"),
                                .printed_directory = handover_.data_path + "printed"});
}

void ReportOutput::attempt(const std::function<void()>& operation) {
  files_.release_locks();
  for (;;) {
    try {
      return operation();
    } catch (const ProgramError& error) {
      if (tries_again_after(error)) continue;
      throw;
    }
  }
}

bool ReportOutput::tries_again_after(const ProgramError& error) {
  if (offers_retries_ && is_printer_error(error) && operator_wants_retry(error)) return true;
  drop();
  return false;
}

bool ReportOutput::operator_wants_retry(const ProgramError& error) {
  // The suite's message cannot know what went wrong, such as a print command not found.
  std::string reason = to_code_page(error.what());
  if (!unprinted_.empty()) {
    if (!reason.empty()) reason += ". ";
    reason += "What the printer has yet to take is in " + to_code_page(unprinted_);
  }
  if (screen_.prompt_enter_or_escape(handover_.printer_error_text, reason) == escape_key) {
    return false;
  }
  show_print_prompt(screen_);
  screen_.refresh();
  return true;
}

}  // namespace havrel
