/*
 * Prints a row for each job, grouped under its client, with a cell for each report category that
 * tells how the job's task stands. The control record gives the categories and the hold status,
 * and is read while the headings are set up, before any row is built. Jobs and tasks are then read
 * side by side, both by client and job, so that each file is gone through once. One call to print
 * a record takes all the rows of a client and leaves the job read after them for the next read.
 */
#include "reports/lists/job_spreadsheet.h"

#include <utility>

#include "masterfiles/client_job_text.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Job Task List (spreadsheet)",
                          .device = spreadsheet_selection::device,
                          .title = "JOB TASK LIST",
                          .width = 126,
                          .header_lines = 6,
                          .blank_line = " "};

constexpr std::string_view job_heads = " Client/Job                            Opened   How";
constexpr std::string_view job_dashes = " -----------------------------------  --------  ---";
const PrintMask row_mask(R"(     \  \ \                        \  \      \   \\)");
const PrintMask completion_mask(R"(  \      \)");
const PrintMask client_mask(R"( \  \ \                            \)");

const PrintMask legend_cell_mask(R"(\ \=\                  \  )");
constexpr std::size_t legend_lines = 2;
constexpr std::size_t legend_cells_per_line = 5;
// Replaces the page length when the legend is wanted, so that the legend's rule and two lines find
// room below the rows.
constexpr int page_length_above_legend = 55;

char date_separator_of(std::string_view option) {
  // The cast keeps characters above 127 from turning negative and passing for control characters.
  // An empty option counts as 0, so it gives a slash, as do control characters and the backslash;
  // a hyphen is kept.
  const auto code = static_cast<unsigned char>(option.empty() ? '\0' : option.front());
  return code < ' ' || code == 127 || code == '\\' ? '/' : option.front();
}

}  // namespace

JobSpreadsheet::JobSpreadsheet(Frame& frame)
    : ListProgram(frame, style),
      jobs_(frame.files),
      categories_(frame.files),
      clients_(frame.files),
      tasks_(frame.files),
      control_(frame.files) {}

std::vector<DataFile*> JobSpreadsheet::report_files() {
  return {&jobs_, &categories_, &clients_, &tasks_, &control_};
}

bool JobSpreadsheet::parse_report_selection(std::string_view selection) {
  read_spacing_option(selection);
  with_legend_ = spreadsheet_selection::legend.in(selection) == "Y";
  if (with_legend_) state().page_length = page_length_above_legend;
  with_completed_jobs_ = spreadsheet_selection::completed_jobs.in(selection) == "Y";
  date_separator_ = date_separator_of(spreadsheet_selection::date_separator.in(selection));
  client_jobs_ = range_in(selection, spreadsheet_selection::client_jobs);
  return spreadsheet_selection::default_text.stands_in(selection);
}

void JobSpreadsheet::set_up_report_headings() {
  ListProgram::set_up_report_headings();
  // Has to run before the loop below, which makes one heading for each category found.
  load_spreadsheet_categories();
  std::string heads(job_heads);
  std::string dashes(job_dashes);
  for (const Column& column : columns_) {
    // Each column is seven characters wide here, in the dashes and in the cells: three blanks, a
    // code of three and a blank. A change to one of them has to be made in all.
    heads += "   " + column.category_code + " ";
    dashes += "  -----";
  }
  if (with_completed_jobs_) {
    heads += "  Complete";
    dashes += "  --------";
  }
  set_column_heads({heads, dashes});
}

void JobSpreadsheet::load_spreadsheet_categories() {
  // Without a control record there are no category columns and no hold status, and the rows show
  // the job's own data alone.
  if (!control_.read(file_op_read_first)) return;
  hold_status_ = control_[control_record::hold_status];
  for (int k = 1; k <= control_record::report_categories; ++k) {
    const std::string_view code = control_[control_record::report_category(k)];
    // A blank or unknown category gets no column, so the columns close up and may be fewer than
    // the control record has places for.
    if (is_blank(code) || !categories_.look_up(code)) continue;
    columns_.push_back(
        {std::string(code), std::string(categories_[billing_category_record::category_name])});
  }
}

void JobSpreadsheet::show_working_on() {
  frame().screen.set_normal_colour();
  frame().screen.print_at({10, 35}, "WORKING  ON");
}

void JobSpreadsheet::show_job_progress() {
  frame().screen.print_at({12, 36}, client_job_text(jobs_[job_record::client_job]));
}

bool JobSpreadsheet::read_next_record() {
  // A job that print_report_record read but did not print is passed on first, without a read, or
  // it would be lost. The flag is cleared at the same time, so that the job is taken once.
  return std::exchange(next_job_in_hand_, false) || jobs_.read(file_op_read_next);
}

bool JobSpreadsheet::is_job_left_out() const {
  return !with_completed_jobs_ && !is_blank(jobs_[job_record::completed_month]);
}

JobSpreadsheet::Verdict JobSpreadsheet::filter_report_record() {
  show_job_progress();
  const Verdict verdict = place_in(client_jobs_, jobs_[job_record::client_job]);
  // Leaving out a completed job changes only a verdict of selected; any other verdict of the range
  // goes back as it is.
  return verdict == Verdict::selected && is_job_left_out() ? Verdict::skipped : verdict;
}

void JobSpreadsheet::print_report_record() {
  // A copy, because the loop below reads further jobs into the same record and compares each with
  // this client.
  const std::string client(jobs_[job_record::client_code]);
  const std::string client_line = client_mask(client, clients_.name_of(client));
  ensure_page_room(1);
  print_client_line(client_line);
  do {
    show_job_progress();
    if (!is_job_left_out()) {
      // If the row has to go to a new page, the client's line is printed again above it.
      if (ensure_page_room(state().lines_per_record)) print_client_line(client_line);
      print_job_row();
    }
    // Reads one job ahead. If that job belongs to another client or lies outside the range, the
    // loop ends with the flag still set, and read_next_record hands the job on to the filter.
    next_job_in_hand_ = jobs_.read(file_op_read_next);
  } while (next_job_in_hand_ && jobs_[job_record::client_code] == client &&
           client_jobs_.holds(jobs_[job_record::client_job]));
  print_blank_line();
  ++state().lines_used;
}

void JobSpreadsheet::print_client_line(std::string_view client_line) {
  out().print_line(client_line);
  state().lines_used += state().lines_per_record;
}

void JobSpreadsheet::print_job_row() {
  std::string row = row_mask(jobs_[job_record::job_number], jobs_[job_record::job_description],
                             job_date_text(job_record::opened_date), jobs_[job_record::how_code]);
  for (const std::string& cell : job_cells()) row += cell;
  // Without the column for completion a single blank ends the row.
  row += with_completed_jobs_ ? completion_mask(job_date_text(job_record::completed_date)) : " ";
  out().print_line(row);
  finish_record();
}

std::string JobSpreadsheet::job_date_text(const DateFields& date) {
  const std::string text = display_date(jobs_[date], date_order(), date_separator_);
  // A date whose text has a blank in it, as an empty one would, is shown as nothing at all.
  return text.find(' ') == std::string::npos ? text : "";
}

std::vector<std::string> JobSpreadsheet::job_cells() {
  std::vector<std::string> cells(columns_.size(), "       ");
  if (columns_.empty()) return cells;
  const std::string job(jobs_[job_record::client_job]);
  // Only the first call looks for a place in the task file; later ones go on from the task in
  // hand. This relies on the jobs coming in ascending order, as tasks once passed are not read
  // again.
  if (!std::exchange(tasks_started_, true)) task_in_hand_ = tasks_.read_from(job);
  // Those of jobs that are left out, or that are not on file.
  while (task_in_hand_ && tasks_[task_record::client_job] < job) {
    // After job 00010001, a call for 00010004 passes over any tasks of 00010002 and 00010003 here.
    task_in_hand_ = tasks_.read(file_op_read_next);
  }
  for (; task_in_hand_ && tasks_[task_record::client_job] == job;
       task_in_hand_ = tasks_.read(file_op_read_next)) {
    for (std::size_t column = 0; column < columns_.size(); ++column) {
      if (columns_[column].category_code == tasks_[task_record::task_code]) {
        // If a job has several tasks of one category, the last one read fills the cell. A task
        // whose category has no column leaves no mark.
        cells[column] = task_cell();
      }
    }
  }
  return cells;
}

std::string JobSpreadsheet::task_cell() {
  const std::string_view status = tasks_[task_record::status_code];
  // Being on hold comes before being completed, and that before the due date. The test for a blank
  // keeps tasks without a status from showing as held when the hold status is blank too.
  if (status == hold_status_ && !is_blank(status)) return "   held";
  if (!is_blank(tasks_[task_record::completed_month])) return "   done";
  const Date due = tasks_[task_record::due_date];
  // Day and month in the order set for dates, without the year: two blanks, two digits, the
  // separator and two digits fill the seven characters.
  return "  " + due.first_part(date_order()) + date_separator_ + due.second_part(date_order());
}

void JobSpreadsheet::print_page_footer() {
  if (with_legend_) print_category_legend();
  print_termination_message();
}

void JobSpreadsheet::print_category_legend() {
  // Fills the page so that the legend stands at the same height however many rows there are. With
  // 50 lines used of 55, six blank lines are printed, as both ends count.
  for (int line = state().lines_used; line <= state().page_length; ++line) print_blank_line();
  const std::size_t width = legend_cells_per_line * legend_cell_mask.width();
  out().print_line(std::string(width, '-'));

  std::string cells;
  for (const Column& column : columns_) {
    cells += legend_cell_mask(column.category_code, column.category_name);
  }
  // Pads the legend to two full lines, or cuts it after ten categories. With three categories and
  // no padding, the second substr would start past the end of the text and throw.
  cells.resize(legend_lines * width, ' ');
  for (std::size_t line = 0; line < legend_lines; ++line) {
    out().print_line(cells.substr(line * width, width) + ' ');
  }
}

}  // namespace havrel
