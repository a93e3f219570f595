/*
 * Answers the entry engine's events for tasks and passes each to the part that knows the rule: the
 * browser for reads, searches and writes, the field rules for a change, the lookups and windows
 * for display. A record found by a search fills the task group with its job; from then on the
 * movement keys change the selection in the group, and the selected task is read back into the
 * record before the form is shown. Marks set by one event, such as the one for deleting a whole
 * job, are used by a later one.
 */
#include "tasks/task_program.h"

#include "runtime/decoration.h"
#include "runtime/print_mask.h"
#include "tasks/task_form.h"

namespace havrel {
namespace {

constexpr Position group_count_position{9, 58};
constexpr int record_view_keys_row = 22;

/// The move that a key stands for. The keypad moves alike with NumLock on and off.
std::optional<Key> move_of(Key key) {
  const auto is_one_of = [key](std::string_view characters) {
    return characters.find(key.character) != std::string_view::npos;
  };
  // With NumLock on, the keypad sends digits: 9 arrives as a character and PgUp as a key, and both
  // move up. A page key therefore counts as an arrow on the form; paging proper belongs to the
  // large window.
  if (is_one_of("89-") || key == page_up_key || key == up_key) return up_key;
  if (is_one_of("23+") || key == page_down_key || key == down_key) return down_key;
  if (is_one_of("1") || key == end_key) return end_key;
  if (is_one_of("7") || key == home_key) return home_key;
  return std::nullopt;
}

}  // namespace

// The browser and the large window are given the same group, so a selection made through either is
// the one that show_selected_task reads.
TaskProgram::TaskProgram(Frame& frame)
    : EntryProgram(frame, "KQDTASK", task_form()),
      screen_(frame.screen),
      file_handles_(frame.file_handles),
      tasks_(frame.files, task_key_job),
      lookups_(frame.files, frame.screen, form()),
      rules_(form(), display(), lookups_, frame.options),
      group_(tasks_),
      browser_(frame.files, tasks_, group_, frame.screen),
      small_window_(frame.screen, frame.options, small_window),
      large_window_(frame.screen, frame.options, group_, lookups_) {}

FileStatus TaskProgram::access_main_file(FileOp function_code) {
  return browser_.access_main_file(function_code, entry_mode());
}

void TaskProgram::open_program_files() {
  // The task file and seven master files are open together, so the handles are enlarged before the
  // first is opened and restored after the last is closed.
  file_handles_.enlarge();
  tasks_.open();
  lookups_.open();
}

void TaskProgram::close_program_files() {
  tasks_.close();
  lookups_.close();
  file_handles_.restore();
}

void TaskProgram::show_field_lookups(int field) {
  lookups_.show_lookup(field);
  // The windows are drawn whenever the form is, so they never show an older state than it does.
  if (field != task_field::client) return;
  // While tasks are being added, the small window lists those lately added instead of the job's
  // tasks, and nothing is drawn until there is one.
  if (entry_mode() != EntryMode::adding) {
    show_job_tasks();
  } else if (!recent_tasks_.empty()) {
    small_window_.draw_recent_tasks(recent_tasks_);
  }
}

void TaskProgram::show_job_tasks() {
  small_window_.draw_task_window(group_);
  screen_.print_at(group_count_position, PrintMask(" #### Group records")(group_.count()));
  if (entry_mode() == EntryMode::browsing) {
    screen_.show_row_message(record_view_keys_row, "<Alt-F3>=delete all     <F10>=window");
  }
}

HookAnswer TaskProgram::event_new_record() {
  // Undoes whatever the task before has closed or demanded.
  form().restore_defined_fields();
  // Comes after the restore, which puts the fields back as defined.
  form()[task_field::status].default_value = lookups_.new_task_status();
  // After the first task is added, the next form offers the same client and job and starts at the
  // task code, so that several tasks of a job can be keyed in a row.
  if (!kept_client_job_.empty()) {
    form()[task_field::client].default_value = task_record::client_code.in(kept_client_job_);
    form()[task_field::job].default_value = task_record::job_number.in(kept_client_job_);
    entry().start_at(task_field::task);
  }
  return hook_accept;
}

HookAnswer TaskProgram::check_record_before_add(WritePhase phase) {
  if (phase == WritePhase::before) {
    kept_client_job_ = tasks_[task_record::client_job];
    // The window lists a task only once the file has taken it, never one refused as a duplicate.
    return hook_call_again;
  }
  // The list never outgrows the small window: once it is full, the oldest task makes room.
  if (std::ssize(recent_tasks_) == small_window.lines) recent_tasks_.erase(recent_tasks_.begin());
  recent_tasks_.push_back(tasks_.record().text());
  return hook_accept;
}

HookAnswer TaskProgram::prepare_search_entry() {
  // Fields that a change has closed, such as client and job, must be open again to take criteria.
  form().restore_defined_fields();
  return hook_accept;
}

HookAnswer TaskProgram::review_search_criteria(SearchCriteria& criteria) {
  browser_.review_search_criteria(criteria);
  return hook_accept;
}

HookAnswer TaskProgram::check_search_candidate() {
  // This may leave a different task of the job in the record than the one the search found.
  browser_.enter_job();
  return hook_accept;
}

std::optional<Key> TaskProgram::event_command_key(Key last_key) {
  if (entry_mode() != EntryMode::browsing) return last_key;
  // Set afresh at each key while browsing. Alt-F3 goes on to the engine as F3 with the mark up; a
  // plain F3 later takes the mark down again and deletes one task.
  delete_all_mark_ = last_key == alt_f3_key;
  if (delete_all_mark_) return function_key(3);

  if (last_key == function_key(10)) {
    const Key window_exit_key = large_window_.browse_task_window();
    // The selected task has to be in the record before F2 is passed on, or the change would apply
    // to another one. Enter and Esc keep the selection too, but go no further.
    show_selected_task();
    if (window_exit_key == function_key(2)) return window_exit_key;
    return std::nullopt;
  }
  if (const std::optional<Key> move = move_of(last_key)) {
    move_in_job_tasks(group_, *move, screen_);
    show_selected_task();
    return std::nullopt;
  }
  return last_key;
}

void TaskProgram::show_selected_task() {
  // Moving only changes the selection and may have read other tasks into the buffer, so the record
  // is set right before the fields are drawn from it.
  group_.read_selected();
  display().show_all_fields();
}

HookAnswer TaskProgram::prepare_record_change() {
  rules_.protect_fields();
  screen_.set_normal_colour();
  // The keys named on this row work only while browsing.
  blank_row(screen_, record_view_keys_row);
  return hook_accept;
}

HookAnswer TaskProgram::check_record_before_rewrite(WritePhase /*phase*/) {
  // Notes the task's place, with its new code if that was changed, so that entering the job again
  // selects the same task.
  browser_.prepare_rewrite();
  return hook_accept;
}

HookAnswer TaskProgram::check_record_before_delete(WritePhase /*phase*/) {
  browser_.prepare_delete(delete_all_mark_);
  return hook_accept;
}

}  // namespace havrel
