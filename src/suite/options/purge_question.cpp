/*
 * Spells out in words what a purge would delete and asks for a plain Y before it may go on. The
 * text is built from the same selection that the purge is going to receive, wrapped and printed
 * from the top down, with the question below it. Nothing is deleted here; the caller acts on the
 * answer.
 */
#include "suite/options/purge_question.h"

#include <string>
#include <vector>

#include "masterfiles/client_records.h"
#include "reports/engine/selection.h"
#include "runtime/decoration.h"
#include "runtime/text.h"

namespace havrel {
namespace {

constexpr Position first_line{5, 6};
constexpr std::size_t text_width = 70;

/// Blank parts of the range are named, so that the operator sees what the range holds.
std::string client_job_naming_blanks(std::string_view client_job) {
  // Each part is trimmed by itself: client 12 without a job number becomes "12-(blank)".
  const std::string client(trim_blanks(job_record::client_code.in(client_job)));
  const std::string job(trim_blanks(job_record::job_number.in(client_job)));
  return (client.empty() ? "(blank)" : client) + '-' + (job.empty() ? "(blank)" : job);
}

std::vector<std::string> paragraphs_about(const Record& selection) {
  using namespace purge_selection;
  const bool completed_tasks = selection[only_completed_tasks] == "Y";
  const bool completed_jobs = selection[only_completed_jobs] == "Y";
  const bool closed_jobs = selection[only_closed_jobs] == "Y";
  // If both completed and closed jobs are asked for, the text speaks of completed ones.
  const std::string jobs = completed_jobs ? "completed job" : closed_jobs ? "closed job" : "job";
  const Range range = range_in(selection.text(), client_jobs);

  std::vector<std::string> paragraphs{
      "For every " + jobs + " from " + client_job_naming_blanks(range.from) + " thru " +
          client_job_naming_blanks(range.thru) + ", this deletes:",
      completed_tasks ? "  - its completed tasks" : "  - ALL its tasks, completed or not",
      completed_tasks ? "  - its job ticket, even if open tasks stay" : "  - its job ticket"};
  if (completed_jobs || closed_jobs) {
    paragraphs.push_back("A job that is no longer on file counts as a " + jobs + '.');
  }
  paragraphs.emplace_back(
      "They are deleted whether the list goes to the screen or the printer, and cannot be brought "
      "back.");
  return paragraphs;
}

}  // namespace

bool confirm_purge(SuiteScreen& screen, const Record& selection) {
  screen.clear_screen_with_header();
  Position at = first_line;
  for (const std::string& paragraph : paragraphs_about(selection)) {
    for (const std::string& line : wrap_text(paragraph, text_width)) {
      screen.print_at({at.row++, at.column}, line);
    }
    // Leaves a blank row after each paragraph: one-line paragraphs stand on rows 5, 7 and 9.
    ++at.row;
  }
  screen.show_bottom_message("<Y>=Delete   <N>, <Enter> or <Esc>=Back to the options");
  screen.set_message_colour();
  screen.print_at({at.row + 1, at.column}, "Delete them? (Y/N) ");
  screen.set_highlight_colour();
  // The N shown is the answer that Enter gives, so deleting takes a deliberate key.
  screen.print("N");

  // A Y typed before the question was on the screen is no answer to it.
  screen.flush_keyboard();
  for (;;) {
    const Key key = screen.wait_any_key();
    const char answer = upper_case(key.character);
    if (answer == 'Y') return true;
    if (answer == 'N' || key == enter_key || key == escape_key) return false;
    // Other keys neither delete nor go back; the question stays until it is answered.
    screen.beep();
  }
}

}  // namespace havrel
