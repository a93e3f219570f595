/*
 * Turns a parsed CSV table into records of one data file and merges them into that file.
 * Construction does the checking: the header becomes a list of fields, each row becomes a record
 * through `stored_value`, and a key that comes twice is refused. Storing then looks up each record
 * by its key and rewrites or adds it, going by the same list of fields. A fault in the table
 * leaves as InputError with its line, a refused write as ProgramError.
 */
#include "suite/launcher/record_import.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "masterfiles/data_files.h"
#include "platform/code_page.h"
#include "platform/program_error.h"
#include "runtime/text.h"
#include "suite/launcher/input_error.h"
#include "suite/launcher/stored_value.h"

namespace havrel {
namespace {

std::string column_name(const Field& field) {
  return std::string(field.name) + (field.repeat == 0 ? "" : '_' + std::to_string(field.repeat));
}

// The key of the control record is no column either, since `record_of` fills it in.
bool can_be_loaded(const Field& field) {
  return field.kind != FieldKind::reserved && field != control_record::record_key;
}

bool is_key(const FileDefinition& file, const Field& field) {
  return std::ranges::count(file.key_paths[0].fields, field) != 0;
}

/// A repeated field is listed once, under its first name.
std::string list_of_columns(const FileDefinition& file) {
  std::string list;
  for (const Field& field : file.fields) {
    if (!can_be_loaded(field) || field.repeat > 1) continue;
    list += (list.empty() ? "" : ", ") + column_name(field) + (field.repeat == 1 ? "..." : "");
  }
  return list;
}

// `column` counts from 0 but is shown from 1. For a fault in the header itself, `row` is the
// header.
InputError fault_at(const CsvTable& table, const CsvRow& row, std::size_t column,
                    const std::string& complaint) {
  const std::string name = excerpt(to_code_page(table.header.cells[column]));
  return {table.source, row.line,
          "column " + std::to_string(column + 1) + " (" + name + "): " + complaint};
}

// Field n of the result belongs to cell n of each row, so the order of the header is kept. Until a
// name is accepted, `columns.size()` is the index of its header cell, which is what the faults
// report.
std::vector<Field> columns_of(const FileDefinition& file, const CsvTable& table) {
  std::vector<Field> columns;
  for (const std::string& name : table.header.cells) {
    const auto field = std::ranges::find(file.fields, name, column_name);
    if (field == file.fields.end() || !can_be_loaded(*field)) {
      throw fault_at(
          table, table.header, columns.size(),
          "unknown column; those of " + std::string(file.name) + " are " + list_of_columns(file));
    }
    if (std::ranges::count(columns, *field) != 0) {
      throw fault_at(table, table.header, columns.size(), "this column is named twice");
    }
    columns.push_back(*field);
  }
  // Without its whole key a row could be neither compared with the others nor looked up on file.
  for (const Field& field : file.key_paths[0].fields) {
    if (can_be_loaded(field) && std::ranges::count(columns, field) == 0) {
      throw InputError(table.source, table.header.line,
                       "the key column " + column_name(field) + " is missing");
    }
  }
  return columns;
}

// Relies on `row` having a cell for each of `columns`. Fields without a column stay as the new
// record has them.
Record record_of(const FileDefinition& file, std::span<const Field> columns, const CsvTable& table,
                 const CsvRow& row) {
  Record record(file.record_length);
  if (file.name == control_record::file.name) {
    record.set(control_record::record_key, control_record::only_key);
  }
  for (std::size_t column = 0; column < columns.size(); ++column) {
    const Field& field = columns[column];
    try {
      record.set(field, stored_value(field, row.cells[column]));
    } catch (const BadValue& fault) {
      throw fault_at(table, row, column, fault.what());
    }
    // Looks at the field as stored, so a cell of nothing but blanks counts as blank too.
    if (is_blank(record[field]) && is_key(file, field)) {
      throw fault_at(table, row, column, "a key cannot be blank");
    }
  }
  return record;
}

}  // namespace

const FileDefinition& data_file_named(std::string_view name) {
  std::string names;
  for (const FileDefinition* file : all_data_files) {
    if (file->name == upper_case(name)) return *file;
    names.append(names.empty() ? "" : ", ").append(file->name);
  }
  throw BadValue("there is no data file " + std::string(name) + "; the files are " + names);
}

RecordImport::RecordImport(const FileDefinition& file, const CsvTable& table)
    : file_(file), columns_(columns_of(file, table)) {
  std::unordered_map<std::string, std::size_t> line_of_key;
  for (const CsvRow& row : table.rows) {
    const Record& record = records_.emplace_back(record_of(file, columns_, table, row));
    // `emplace` leaves an entry that is already there unchanged, so `first` then gives the line of
    // the earlier row.
    const auto [first, is_new] =
        line_of_key.emplace(file.key_paths[0].key_of(record.text()), row.line);
    if (!is_new) {
      throw InputError(table.source, row.line,
                       "this row has the same key as line " + std::to_string(first->second));
    }
  }
}

RecordImport::Counts RecordImport::store(FileGateway& files) const {
  Counts counts;
  DataFile data(files, file_);
  data.open();
  for (const Record& record : records_) {
    // The whole record goes in first to give the read its key. The named fields are set again
    // after the read, so that a record found on file keeps its other fields.
    data.record() = record;
    const bool on_file = data.read(file_op_read_key);
    for (const Field& field : columns_) data.record().set(field, record[field]);
    const FileOp write = on_file ? file_op_rewrite : file_op_add;
    if (data.access(write) != file_status_ok) {
      throw ProgramError(ErrorNumber::file_damaged, "a record was refused", std::string(file_.name),
                         describe(write));
    }
    ++(on_file ? counts.replaced : counts.added);
  }
  data.close();
  return counts;
}

}  // namespace havrel
