/*
 * Creates an agency's data directory, loads records into it, and gathers what the menu needs to
 * start. create() makes the directories, the settings file and the data files in turn, then leaves
 * the records to load(), which stores them in a single transaction. first_handover() needs data
 * files to be there, since it reads the control record from them.
 */
#include "suite/launcher/data_directory.h"

#include "frame/suite_programs.h"
#include "masterfiles/data_files.h"
#include "platform/group_sharing.h"
#include "runtime/data_schema.h"
#include "suite/launcher/input_error.h"
#include "suite/launcher/text_files.h"

namespace havrel {
namespace {

/// Blank while there is no control record.
std::string control_texts_in(FileGateway& files) {
  using namespace control_record;
  ControlFile control(files);
  control.open();
  control.read(file_op_read_first);
  control.close();
  return std::string(control[hold_status])
      .append(control[overdue_text])
      .append(control[due_today_text]);
}

}  // namespace

DataDirectory::DataDirectory(const std::filesystem::path& path, Clock& clock)
    : data_path_(std::filesystem::absolute(path) / ""), clock_(clock) {}

bool DataDirectory::has_data_files() const { return has_database(data_path_); }

std::filesystem::path DataDirectory::settings_path() const { return data_path_ + "havrel.toml"; }

void DataDirectory::create(const Settings& settings, std::span<const RecordImport> records) const {
  std::filesystem::create_directories(data_path_);
  // Checked before the settings and data files are written, so this refusal leaves neither behind.
  const std::filesystem::path printed = data_path_ + "printed";
  // Left to the library, this would be a "filesystem error".
  if (std::filesystem::exists(printed) && !std::filesystem::is_directory(printed)) {
    throw BadValue(printed.string() + " is not a directory, and the printouts go there");
  }
  // Made now, it gets what an office sets up for the directory, as its group.
  std::filesystem::create_directory(printed);
  share_with_directory_group(printed);
  write_text_file_unless_present(settings_path(), settings_file_text(settings));
  create_data_files(data_path_, all_data_files, {clock_});
  if (records.empty()) return;
  try {
    load(records);
  } catch (...) {
    // The gateway that load() opened is local to it and already destroyed here. Only the database
    // goes; the settings file and the directories stay, and create() can be called again.
    std::filesystem::remove(database_path(data_path_));
    throw;
  }
}

RecordImport::Counts DataDirectory::load(std::span<const RecordImport> records) const {
  const SuiteOptions options;
  FileGateway files(data_path_, options, {clock_});
  RecordImport::Counts total;
  // An exception from any store leaves this function at once, so the counts are returned only when
  // all the imports went through.
  files.in_one_transaction([&] {
    for (const RecordImport& some : records) {
      const RecordImport::Counts counts = some.store(files);
      total.added += counts.added;
      total.replaced += counts.replaced;
    }
  });
  return total;
}

HandoverBlock DataDirectory::first_handover(const std::string& station_code) const {
  // Without a settings file, the defaults apply.
  Settings settings;
  if (std::filesystem::exists(settings_path())) settings = read_settings(settings_path());
  // The station asked for replaces the one in the settings. This has to happen before the options
  // are used below, for the gateway and in encoded form for the block.
  settings.options.station_code = station_code;
  FileGateway files(data_path_, settings.options, {clock_});

  HandoverBlock block;
  block.start_state = "1";
  block.caller_program = menu_program;
  block.data_path = data_path_;
  block.suite_options = encode_suite_options(settings.options);
  block.control_texts = control_texts_in(files);
  block.printer_error_text = "Check the printer.  <Enter>=Try again   <Esc>=Give up";
  block.printer_eject = settings.printer_eject;
  block.printer_page_start = settings.printer_page_start;
  block.printer_report_end = settings.printer_report_end;
  block.set_suite_item("printer", settings.printer);
  block.set_suite_item("print_command", settings.print_command);
  return block;
}

}  // namespace havrel
