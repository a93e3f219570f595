/*
 * Reads a CSV file into a header and rows of equal length, and reports faults by line and column.
 * RowReader cuts the text into lines and passes them to libcsv, which calls back at the end of
 * each cell and row; the row under way is gathered in row_ and moved to rows_ when it is complete.
 * read_csv_table then takes the first row as header and checks the others against it.
 */
#include "suite/launcher/csv_table.h"

#include <csv.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "runtime/text.h"
#include "suite/launcher/input_error.h"
#include "suite/launcher/text_files.h"

namespace havrel {
namespace {

/// With its end: LF, CR LF, or the CR alone that some spreadsheets write.
std::string_view first_line_of(std::string_view text) {
  // Text without a line end counts as one line: the length then asks for one character too many,
  // which substr cuts off.
  const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
  return text.substr(0, end + (text.substr(end).starts_with("\r\n") ? 2 : 1));
}

/// The parser does not count lines, so it is fed one at a time.
class RowReader {
 public:
  explicit RowReader(std::filesystem::path source) : source_(std::move(source)) {
    // The strict options make misplaced and unclosed quotation marks errors. CSV_REPALL_NL reports
    // empty lines as rows too; without it, row_ would keep the number of an empty line and pass it
    // to the row after it.
    csv_init(&parser_, CSV_STRICT | CSV_STRICT_FINI | CSV_REPALL_NL);
  }
  // The parser owns a buffer that the destructor frees, so a copy would free it twice.
  RowReader(const RowReader&) = delete;
  ~RowReader() { csv_free(&parser_); }

  std::vector<CsvRow> read(std::string_view text) {
    while (!text.empty()) {
      const std::string_view line = first_line_of(text);
      text.remove_prefix(line.size());
      ++line_;
      if (row_.line == 0) row_.line = line_;
      if (csv_parse(&parser_, line.data(), line.size(), end_cell, end_row, this) != line.size()) {
        fail("a quotation mark is out of place; put the value in quotes and double the mark");
      }
    }
    // This also delivers a last row that has no line end, so it must come before the rows are
    // handed out.
    if (csv_fini(&parser_, end_cell, end_row, this) != 0) fail("a quotation mark is never closed");
    return std::move(rows_);
  }

 private:
  static void end_cell(void* bytes, std::size_t length, void* reader) {
    static_cast<RowReader*>(reader)->row_.cells.emplace_back(
        std::string_view(static_cast<const char*>(bytes), length));
  }

  static void end_row(int /*terminator*/, void* reader) {
    RowReader& self = *static_cast<RowReader*>(reader);
    CsvRow row = std::exchange(self.row_, {});
    // After CR LF the parser reports a second, empty row for the LF. It has no number yet, and no
    // cells, so the next step drops it.
    if (row.line == 0) row.line = self.line_;
    if (!std::ranges::all_of(row.cells, is_blank)) self.rows_.push_back(std::move(row));
  }

  [[noreturn]] void fail(const std::string& complaint) const {
    // The cells already finished tell the column: with two complete, the fault is in column 3.
    throw InputError(source_, row_.line == 0 ? line_ : row_.line,
                     "column " + std::to_string(row_.cells.size() + 1) + ": " + complaint);
  }

  std::filesystem::path source_;
  csv_parser parser_{};
  std::size_t line_ = 0;
  CsvRow row_;
  std::vector<CsvRow> rows_;
};

}  // namespace

CsvTable read_csv_table(const std::filesystem::path& path) {
  std::vector<CsvRow> rows = RowReader(path).read(read_text_file(path));
  if (rows.empty()) throw InputError(path, 1, "there is no header row");
  CsvRow header = std::move(rows.front());
  rows.erase(rows.begin());
  // Spreadsheets set to some countries' ways save "CSV" with other separators.
  for (const auto& [separator, name] : {std::pair{'\t', "tabs"}, {';', "semicolons"}}) {
    // A header such as "a;b" arrives as a single cell. With two or more cells the commas have
    // worked, and a semicolon may belong to a name.
    if (header.cells.size() == 1 && header.cells[0].find(separator) != std::string::npos) {
      throw InputError(path, header.line,
                       std::string("the columns are separated by ") + name +
                           ", but in a CSV file they are separated by commas");
    }
  }
  for (const CsvRow& row : rows) {
    if (row.cells.size() != header.cells.size()) {
      throw InputError(path, row.line,
                       "the header has " + std::to_string(header.cells.size()) +
                           " columns, but this row has " + std::to_string(row.cells.size()));
    }
  }
  return {path, std::move(header), std::move(rows)};
}

}  // namespace havrel
