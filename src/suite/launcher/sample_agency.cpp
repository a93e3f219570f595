/*
 * Supplies the settings and records of a demonstration agency whose dates stay close to the
 * present. Each data file's CSV table is read, its dates are moved in the cells while they are
 * still text, and only then is it handed to RecordImport, which checks and copies the moved
 * values.
 */
#include "suite/launcher/sample_agency.h"

#include <chrono>
#include <string>

#include "masterfiles/data_files.h"
#include "runtime/text.h"

namespace havrel {
namespace {

using std::chrono::days;
using std::chrono::sys_days;

constexpr sys_days day_number(int year, int month, int day) {
  return std::chrono::year(year) / month / day;
}

constexpr int sample_century = 2000;
constexpr sys_days sample_day = day_number(2026, 3, 17);

// Changes the three cells in place; a blank month means there is no date. Counting in days carries
// over the ends of months: if today is 1 April 2026 the shift is 15 days, and 3/20/26 becomes
// 4/4/26.
void shift_date(std::string& month, std::string& day, std::string& year, days shift) {
  if (is_blank(month)) return;
  const std::chrono::year_month_day date =
      day_number(sample_century + std::stoi(year), std::stoi(month), std::stoi(day)) + shift;
  month = std::to_string(static_cast<unsigned>(date.month()));
  day = std::to_string(static_cast<unsigned>(date.day()));
  year = two_digits(static_cast<int>(date.year()));
}

/// A date is a month column with its day and its year in the two columns after it.
void shift_dates(CsvTable& table, days shift) {
  const std::vector<std::string>& names = table.header.cells;
  // Adding 2 on the left, not subtracting it from the unsigned size, keeps a header of one column
  // from wrapping round.
  for (std::size_t column = 0; column + 2 < names.size(); ++column) {
    if (!names[column].ends_with("_month")) continue;
    for (CsvRow& row : table.rows) {
      shift_date(row.cells[column], row.cells[column + 1], row.cells[column + 2], shift);
    }
  }
}

}  // namespace

Settings sample_settings() {
  Settings settings;
  settings.options.company_name = "Marlow & Finch Advertising";
  settings.options.heading_code = "MF";
  settings.options.estimating = EstimatingModule::installed;
  return settings;
}

std::vector<RecordImport> sample_records(const std::filesystem::path& directory,
                                         const LocalTime& today) {
  std::vector<RecordImport> imports;
  for (const FileDefinition* file : all_data_files) {
    CsvTable table = read_csv_table(directory / (std::string(file->name) + ".csv"));
    shift_dates(table, day_number(today.year, today.month, today.day) - sample_day);
    imports.emplace_back(*file, table);
  }
  return imports;
}

}  // namespace havrel
