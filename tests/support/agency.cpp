/*
 * Builds and inspects the data files that the tests run against. Every change or listing opens the
 * file, works through the record area of that open file and closes it again, so nothing stays open
 * between calls. Writes that are refused throw, which ends the test at the cause.
 */
#include "support/agency.h"

#include <stdexcept>

#include "runtime/data_schema.h"
#include "runtime/text.h"

namespace havrel::testing {
namespace {

/// A file that is open for as long as this lives.
class Opened : public DataFile {
 public:
  Opened(FileGateway& files, const FileDefinition& file) : DataFile(files, file) { open(); }
  ~Opened() override { close(); }

  // Turns a refused operation into an exception that names it and shows the record concerned.
  void must(FileOp function_code) {
    if (access(function_code) != file_status_ok) {
      throw std::runtime_error(describe(function_code) + " refused: " + record().text());
    }
  }
};

}  // namespace

std::string record_of(const FileDefinition& file, const FieldValues& values) {
  Record record(file.record_length);
  for (const auto& [field, value] : values) record.set(field, value);
  return record.text();
}

// The initialisers depend on the order in which the header declares the members: `directory_`
// reads `temporary_`, and `files_` gets its path from `directory_`.
Agency::Agency(const std::optional<std::filesystem::path>& kept)
    : temporary_(kept ? std::nullopt : std::make_optional<TemporaryDirectory>()),
      directory_(kept.value_or(temporary_ ? temporary_->path() : std::filesystem::path())),
      files_(data_path(), options, {clock}) {
  options.station_code = "001";
  options.company_name = "Test Agency";
  options.heading_code = "TA";
  std::filesystem::create_directories(directory_);
  // A kept directory with a database is left as it is, records included.
  if (!has_database(data_path())) create_data_files(data_path(), all_data_files, {clock});
}

void Agency::put(const FileDefinition& file, std::string_view record) {
  Opened opened(files_, file);
  opened.record().assign(record);
  const bool exists = opened.read(file_op_read_key);
  // The read has filled the record area with the stored record, so the new one goes in again;
  // otherwise a rewrite would put the old contents back.
  opened.record().assign(record);
  opened.must(exists ? file_op_rewrite : file_op_add);
}

void Agency::put(const FileDefinition& file, const FieldValues& values) {
  put(file, record_of(file, values));
}

void Agency::remove(const FileDefinition& file, std::string_view key) {
  Opened opened(files_, file);
  // The result is not looked at here; a delete that is refused throws on the next line.
  opened.look_up(key);
  opened.must(file_op_delete);
}

std::vector<std::string> Agency::records(const FileDefinition& file) {
  Opened opened(files_, file);
  std::vector<std::string> all;
  while (opened.read(file_op_read_next)) {
    all.emplace_back(trim_trailing_blanks(opened.record().text()));
  }
  return all;
}

std::vector<std::string> Agency::keys(const FileDefinition& file) {
  std::vector<std::string> all = records(file);
  // `records` has cut the trailing blanks, so each record is brought back to full length before
  // the key is taken from its fixed places.
  for (auto& record : all) record = file.key_paths[0].key_of(fitted(record, file.record_length));
  return all;
}

HandoverBlock Agency::handover() const {
  HandoverBlock block;
  block.start_state = "1";
  block.data_path = data_path();
  block.suite_options = encode_suite_options(options);
  block.caller_program = "PRQMENU";
  block.printer_error_text = "Check the printer.  <Enter>=Try again   <Esc>=Give up";
  block.printer_eject = "<eject>";
  block.printer_page_start = "<start>";
  block.printer_report_end = "<end>";
  return block;
}

}  // namespace havrel::testing
