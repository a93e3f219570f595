/*
 * Carries a maintenance program from start to finish: it binds the form to the main file's record,
 * asks the init hook, opens the files, runs the command loops or a single-record edit, and shuts
 * down. The name of the program to start next comes from the finish hook or else from the
 * handover. A refused init or absent files skip the middle but still go through shut_down.
 */
#include "forms/entry_program.h"

#include <utility>

#include "forms/command_loops.h"
#include "forms/record_search.h"
#include "forms/record_writes.h"
#include "runtime/write_access.h"

namespace havrel {
namespace {

constexpr int notice_row = 10;

}  // namespace

// program_name has been moved from by the time help_ is built, so the member is passed. The hooks
// handed out as *this belong to an object still under construction, so the parts may keep the
// reference but not call through it yet.
EntryProgram::EntryProgram(Frame& frame, std::string program_name, FormDefinition definition,
                           Records records)
    : frame_(frame),
      program_name_(std::move(program_name)),
      records_(records),
      form_(std::move(definition), frame.options.date_order, frame.today),
      display_(frame.screen, form_, *this),
      help_(frame.screen, frame.options, frame.files, frame.machine.clock, frame.machine.process,
            program_name_, form_, *this),
      entry_(frame.screen, frame.options, frame.machine.clock, form_, display_, help_, *this) {}

std::string EntryProgram::run() {
  access_main_file(file_op_initialise);
  form_.bind(main_file().record());
  frame_.handover.program_name = program_name_;
  // Set before the init hook runs, so that the hook can name another program.
  frame_.handover.next_program = frame_.handover.caller_program;
  if (init_entry_program() == hook_accept && open_entry_program()) {
    run_entry_program();
  } else if (main_file().absent() && frame_.handover.next_program == program_name_) {
    // Started again, it would find the files absent again, for ever.
    shut_down();
    return "";
  }
  return shut_down();
}

bool EntryProgram::open_entry_program() {
  SuiteScreen& screen = frame_.screen;
  frame_.handover.screen_title = form_.title();
  screen.clear_screen_with_header();
  screen.set_message_colour();
  if (main_file().absent()) {
    screen.show_row_message(notice_row, "The Job Havrel files are not installed in this suite.");
    screen.show_bottom_message("Press any key to continue.");
    screen.wait_any_key();
    return false;
  }
  screen.show_row_message(notice_row, "*** Opening files ***");
  screen.refresh();
  open_program_files();
  // Lack of write access only brings a warning; the function still returns true and the program
  // runs.
  if (!may_write_data_files(frame_.handover.data_path)) {
    screen.clear_screen_with_header();
    screen.set_message_colour();
    std::string words(no_write_access);
    words.front() = 'Y';
    screen.show_row_message(notice_row, words + '.');
    screen.show_row_message(notice_row + 2, "You can look records up, but not save them.");
    screen.show_bottom_message("Press any key to continue.");
    screen.wait_any_key();
  }
  return true;
}

void EntryProgram::run_entry_program() {
  // writes is given search and so must not outlive it, which the order of declaration ensures.
  RecordSearch search(frame_.screen, form_, entry_, *this);
  RecordWrites writes(frame_.screen, frame_.options, form_, display_, entry_, *this, search,
                      entry_mode_);
  if (records_ == Records::single) {
    writes.edit_single_record();
  } else {
    CommandLoops(frame_.screen, frame_.options, form_, display_, help_, *this, search, writes,
                 entry_mode_)
        .main_command_loop();
  }
}

std::string EntryProgram::shut_down() {
  SuiteScreen& screen = frame_.screen;
  screen.clear_screen_with_header();
  close_program_files();
  // A name from the hook wins over next_program and skips the loading notice.
  if (std::optional<std::string> other = finish_entry_program()) return *std::move(other);
  if (!frame_.handover.next_program.empty()) {
    screen.show_cursor(false);
    screen.set_normal_colour();
    screen.show_row_message(notice_row, "Loading next program.");
    screen.refresh();
  }
  return frame_.handover.next_program;
}

}  // namespace havrel
