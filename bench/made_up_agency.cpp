/*
 * Makes an agency on disk, or takes up a kept one that is already complete. A stamp file tells
 * which: it is compared before the base class gets the directory, and written after all the
 * records are in. The generators run in both cases, since the census comes from them, but the sink
 * drops their records when the agency is there already.
 */
#include "made_up_agency.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "runtime/data_schema.h"
#include "runtime/text.h"
#include "support/temporary_directory.h"

namespace havrel::bench {
namespace {

/// Changes whenever the agencies would be made otherwise.
constexpr std::string_view agencies_made = "4";

std::string shape_name(Shape shape) { return shape == Shape::even ? "even" : "uneven"; }

// Sorted by name, so the text does not depend on the order in which the tables were made.
std::string schema_of(const std::string& data_path) {
  return testing::output_of({"/usr/bin/env", "sqlite3", database_path(data_path),
                             "SELECT sql FROM sqlite_schema ORDER BY name"});
}

/// What the agency's directory holds once it is complete: its shape and size, and the database's
/// schema, which is what this build's `havrel init` makes.
std::string stamp(Shape shape, int size) {
  // A fresh agency supplies the schema, so a change to the schema alters the stamp and kept
  // agencies are made anew. For an even agency of 1,000 tasks the stamp starts with "4 even 1000".
  const testing::Agency empty;
  return std::string(agencies_made) + ' ' + shape_name(shape) + ' ' + std::to_string(size) + '\n' +
         schema_of(empty.data_path());
}

std::filesystem::path stamp_file(const std::filesystem::path& directory) {
  return directory / "made";
}

bool is_complete(const std::filesystem::path& directory, const std::string& expected) {
  std::ifstream file(stamp_file(directory));
  std::stringstream held;
  held << file.rdbuf();
  // Without a stamp file the stream fails to open, and the directory counts as incomplete.
  return file && held.str() == expected;
}

/// The kept directory, emptied unless it holds the agency already.
std::optional<std::filesystem::path> prepared(Shape shape, int size,
                                              const std::optional<std::filesystem::path>& keep) {
  if (!keep) return std::nullopt;
  const std::filesystem::path directory = *keep / (shape_name(shape) + '-' + std::to_string(size));
  // Empties just the one agency's own directory, such as "even-100000", so other shapes and sizes
  // beside it stay. It is no error if the directory does not exist yet.
  if (!is_complete(directory, stamp(shape, size))) std::filesystem::remove_all(directory);
  return directory;
}

}  // namespace

MadeUpAgency::MadeUpAgency(Shape shape, int size, const std::optional<std::filesystem::path>& keep)
    : Agency(prepared(shape, size, keep)), shape_(shape) {
  const std::string expected = stamp(shape, size);
  const bool made_before = keep && is_complete(directory(), expected);
  FileGateway files(data_path(), options, {clock});
  const RecordSink store = [&](const FileDefinition& definition,
                               const std::vector<std::string>& records) {
    if (made_before) return;
    DataFile file(files, definition);
    file.open();
    // One transaction holds all the records of a file, which spares a commit for each. An add that
    // fails throws out of the constructor before the stamp is written, so a kept directory is made
    // anew the next time.
    files.in_one_transaction([&] {
      for (const std::string& record : records) {
        file.record().assign(record);
        if (file.access(file_op_add) != file_status_ok) throw std::logic_error("a key came twice");
      }
    });
  };
  census_ = shape == Shape::even ? make_even_agency(size, store) : make_uneven_agency(size, store);
  if (keep && !made_before) testing::write_file(stamp_file(directory()), expected);
}

// For example, 7 at width 3 is "007".
std::string digits(int number, std::size_t width) {
  return right_aligned(std::to_string(number), width, '0');
}

std::vector<std::string> numbered_records(int count,
                                          const std::function<std::string(int)>& record) {
  std::vector<std::string> all;
  all.reserve(count);
  for (int number = 0; number < count; ++number) all.push_back(record(number));
  return all;
}

std::string MadeUpAgency::name() const { return shape_name(shape_); }

testing::Command MadeUpAgency::command(const std::string& program, const std::string& selection,
                                       const std::string& printer) const {
  HandoverBlock block = handover();
  block.report_selection = selection;
  block.set_suite_item("printer", printer);
  // `env` puts the handover block into the environment of the program and then runs it.
  return {"/usr/bin/env", "HAVREL_HANDOVER=" + format_handover_block(block),
          testing::built_program(program)};
}

}  // namespace havrel::bench
