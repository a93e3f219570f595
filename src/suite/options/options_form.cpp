/*
 * Turns the description of a report's options into a form: the picture lines with their labels and
 * underscores, the fields, the links between them and the selection offered at first. Layout is a
 * visitor that std::visit calls with one option line after another, and each call adds to the same
 * form. Fields are laid over positions of the report's selection, so what is keyed into the form
 * is the selection itself. The output line goes in last, and finish then puts the report's default
 * text over the offered letters.
 */
#include "suite/options/options_form.h"

#include <string>
#include <utility>

#include "masterfiles/client_records.h"
#include "suite/menu/menu_entries.h"

namespace havrel {
namespace {

constexpr int label_column = 4;
constexpr int value_column = 30;
constexpr int meaning_column = value_column + 3;
constexpr int thru_column = value_column + 16;

/// Adds one line after another to a form, with a blank row before each.
class Layout {
 public:
  // The device is the last position of the selection, so its end gives the length of the whole
  // record.
  Layout(const ReportOptions& options, const Date& today)
      : today_(today),
        form_{{std::string(plain_name_of(options.program)), {{}}, {}},
              {},
              Record(options.device.offset + options.device.width)} {}

  void operator()(const ChoiceLine& line) {
    start_line(line.label);
    FormField& field = add_field(line.topic, line.field, FieldKind::code, value_column);
    field.required = true;
    field.allowed_values = line.letters;
    write(meaning_column, line.meaning);
    // The first letter is offered, S for "SD", until finish writes the default text over its part
    // of the selection.
    form_.default_selection.set(line.field, line.letters.substr(0, 1));
  }

  void operator()(const CodeRangeLine& line) {
    start_range_line(line.label);
    add_code(line.topic, line.range.from, value_column, {.file = line.file});
    add_code(line.topic, line.range.thru, thru_column, {.file = line.file});
  }

  // Both ends are split into a client and a job field, each with its own pick list. A job's list
  // depends on the client at the same end, and each thru part falls back on its own from part.
  void operator()(const JobRangeLine& line) {
    start_range_line("Client and job");
    const Field from_client = part_of(line.range.from, job_record::client_code);
    const Field from_job = part_of(line.range.from, job_record::job_number);
    const Field thru_client = part_of(line.range.thru, job_record::client_code);
    const Field thru_job = part_of(line.range.thru, job_record::job_number);
    // Leaves one column for the dash: a client code 5 wide would fill columns 30 to 34, with the
    // dash in 35 and the job number from 36.
    const int job_indent = static_cast<int>(from_client.width) + 1;

    // Reports take the thru end as a whole, so half of one would silently select nothing.
    add_code("client", from_client, value_column, {.file = &client_record::file});
    add_code("job", from_job, value_column + job_indent, {&job_record::file, from_client});
    add_code("client", thru_client, thru_column, {&client_record::file, {}, from_client});
    add_code("job", thru_job, thru_column + job_indent, {&job_record::file, thru_client, from_job});
    write(value_column + job_indent - 1, "-");
    write(thru_column + job_indent - 1, "-");
  }

  void operator()(const DueDatesLine& line) {
    if (line.from) {
      start_range_line("Due dates");
      add_date(*line.from, value_column, {"01", "01", "00"});
    } else {
      start_line("Due on or before");
    }
    // Without a first date the last one moves to the left column. The offered end is today or
    // 12-31-99, which leaves out nothing by date.
    add_date(line.thru, line.from ? thru_column : value_column,
             line.thru_today ? today_ : Date{"12", "31", "99"});
  }

  // Call this last: the default text has to win over the letters that the choice lines have set,
  // and the form is moved out of the layout.
  OptionsForm finish(const DefaultText& default_text) && {
    form_.default_selection.set(default_text.field(), default_text.text);
    return std::move(form_);
  }

 private:
  // The offset of a part counts from the start of the client and job, so the two offsets add up to
  // a place in the selection. Name and kind are filled in by add_field.
  static Field part_of(const Field& client_job, const Field& part) {
    return {.offset = client_job.offset + part.offset, .width = part.width};
  }

  std::vector<PictureLine>& lines() { return form_.definition.pages.front(); }

  void write(int column, std::string_view text) {
    std::string& line = lines().back().text;
    // Columns count from 1 and string positions from 0. A short line is first filled with blanks
    // up to the column; text already there is overwritten.
    const std::size_t start = column - 1;
    if (line.size() < start) line.resize(start, ' ');
    line.replace(start, text.size(), text);
  }

  void start_line(std::string_view label) {
    // Two lines more: the first stays blank as a spacer, and the second becomes the current line,
    // to which write and add_field add.
    lines().resize(lines().size() + 2);
    write(label_column, label);
  }

  void start_range_line(std::string_view label) {
    start_line(label);
    write(value_column - 5, "from");
    write(thru_column - 5, "thru");
  }

  /// Every option is keyed in capitals, numbers and dates too.
  FormField& add_field(std::string_view topic, Field field, FieldKind kind, int column,
                       FieldLinks links = {}) {
    // The field goes into the picture line, the links and the definition in the same call, which
    // keeps links[n - 1] in step with field number n. Callers finish with the returned reference
    // before they add another field.
    field.name = topic;
    field.kind = kind;
    write(column, std::string(field.width, '_'));
    lines().back().fields.push_back(field);
    form_.links.push_back(links);
    return form_.definition.fields.emplace_back(
        FormField{.record_field = field, .upper_case = true});
  }

  /// A code is of the kind of its master file's, or the range would miss it.
  void add_code(std::string_view topic, const Field& code, int column, const FieldLinks& links) {
    add_field(topic, code, links.file->key_paths.front().fields.back().kind, column, links);
  }

  void add_date(const DateFields& date, int column, const Date& offered) {
    // From column 30 the month takes 30 and 31, the day 33 and 34, and the year 36 and 37, with
    // dashes in 32 and 35.
    add_date_part(date.month, EntryType::month, column, offered.month);
    write(column + 2, "-");
    add_date_part(date.day, EntryType::day, column + 3, offered.day);
    write(column + 5, "-");
    add_date_part(date.year, EntryType::year, column + 6, offered.year);
  }

  void add_date_part(const Field& part, EntryType type, int column, std::string_view offered) {
    FormField& field = add_field("due_date", part, FieldKind::padded_number, column);
    field.entry_type = type;
    field.required = true;
    form_.default_selection.set(part, offered);
  }

  const Date& today_;
  OptionsForm form_;
};

}  // namespace

OptionsForm lay_out_options(const ReportOptions& options, const Date& today) {
  Layout layout(options, today);
  // The layout is passed as it is, not as a temporary, so that each line is added to what the
  // earlier ones left.
  for (const OptionLine& line : options.lines) std::visit(layout, line);
  layout(ChoiceLine{"device", "Output", options.device, "SP", "S=Screen  P=Printer"});
  return std::move(layout).finish(options.default_text);
}

}  // namespace havrel
