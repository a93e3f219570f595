/*
 * Builds the small agency on which the random tests run, and judges what they leave behind. A
 * program runs inside Watched, which passes calls on to it and reports errors that the test does
 * not excuse; a hang-up by the operator ends the run quietly. expect_well_formed then holds each
 * stored record against the kinds of its fields.
 */
#include "faults/random_test.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

#include "runtime/text.h"

namespace havrel::testing {
namespace {

/// Stands between a program and the error trap.
class Watched final : public Program {
 public:
  Watched(Program& program, const std::set<ErrorNumber>& excusable)
      : program_(program), excusable_(excusable) {}

  std::string run() override { return program_.run(); }

  // The error is noted and then still passed on, so that the program deals with it as it would
  // without the watcher.
  bool handle_program_error(const ProgramError& error) override {
    EXPECT_TRUE(excusable_.contains(error.number))
        << "error " << static_cast<int>(error.number) << ": " << error.what();
    return program_.handle_program_error(error);
  }

  // An exception here fails the test, even a hang-up by the operator, and an empty name is
  // returned.
  std::string shut_down_after_error() override {
    std::string next;
    EXPECT_NO_THROW(next = program_.shut_down_after_error());
    return next;
  }

 private:
  Program& program_;
  const std::set<ErrorNumber>& excusable_;
};

FieldValues ticket_of(const std::string& job) {
  using namespace ticket_record;
  FieldValues values{{client_job, job},    {due_month, "04"},          {due_day, "01"},
                     {due_year, "26"},     {account_executive, "001"}, {ordered_by, "Cy"},
                     {accepted_by, "Ann"}, {ticket_status, "C"}};
  for (int k = 1; k <= department_notes; ++k) values.emplace_back(department_note(k).flag, "N");
  return values;
}

// Unprintable bytes are refused before blanks are let through, so a blank field passes whatever
// its kind.
bool stands_as_its_kind_says(const Field& field, std::string_view value) {
  if (!std::ranges::all_of(value, [](char byte) { return is_printable(Key{byte}); })) return false;
  if (is_blank(value)) return true;
  const std::string_view trimmed = trim_blanks(value);
  switch (field.kind) {
    case FieldKind::code:
      return value == upper_case(value);
    case FieldKind::padded_code:
      // Digits must fill the whole width: "0012" and "AB  " pass, "12  " does not.
      return value == upper_case(value) && is_all_digits(trimmed) == is_all_digits(value);
    case FieldKind::padded_number:
      // Equal widths make the text comparison a numeric one: "09" is below "12", and "13" is
      // refused as a month.
      return is_all_digits(value) && (!field.name.ends_with("_month") || value <= "12") &&
             (!field.name.ends_with("_day") || value <= "31");
    case FieldKind::number:
      // Digits must stand at the right: "  5" passes, while "5  " does not end with its trimmed
      // text.
      return is_all_digits(trimmed) && value.ends_with(trimmed);
    default:
      return true;
  }
}

}  // namespace

RandomTest::RandomTest() {
  // Seed 1 has month first with estimating, 2 day first without, 3 month first without, and 4 day
  // first with it.
  agency.options.date_order = GetParam() % 2 == 0 ? DateOrder::day_first : DateOrder::month_first;
  agency.options.estimating =
      GetParam() / 2 % 2 == 0 ? EstimatingModule::installed : EstimatingModule::absent;
  agency.at_once([this] {
    agency.put(control_record::file, "HLD<< LATE !<< TODAY WIP001002003                     NX");
    for (const char* code : {"HLDOn hold", "WIPIn hand"})
      agency.put(status_code_record::file, code);
    agency.put(department_record::file, "ARTArt Studio               001");
    agency.put(department_record::file, "CPYCopy");
    for (const char* code : {"001Ann", "002Bo"}) agency.put(employee_record::file, code);
    for (const char* code : {"0001One", "ACMEAcme"}) agency.put(client_record::file, code);
    const auto category = [](int k) { return right_aligned(std::to_string(k), 3, '0'); };
    for (int k = 1; k <= 30; ++k) agency.put(billing_category_record::file, category(k) + "Work");

    // Jobs with more tasks than a window holds, with few, and with none.
    for (const auto& [job, tasks] :
         {std::pair{"00010001", 25}, {"00010002", 2}, {"ACME0001", 1}, {"ACME0002", 0}}) {
      agency.put(job_record::file, job + std::string(tasks > 1 ? "001" : ""));
      for (int k = 1; k <= tasks; ++k) {
        // The record is laid out by position, so six blanks stand in for a missing date and keep
        // the status code in place. Task 12 has both that date and HLD, task 1 neither.
        agency.put(task_record::file, job + category(k) + "031626ART001030226" +
                                          (k % 3 == 0 ? "030926" : "      ") +
                                          (k % 4 == 0 ? "HLD" : "WIP"));
      }
      if (tasks > 0) agency.put(ticket_record::file, ticket_of(job));
    }
    agency.put(estimate_record::file, {{job_record::client_job, "00010002"},
                                       {estimate_record::due_month, "05"},
                                       {estimate_record::due_day, "31"},
                                       {estimate_record::due_year, "26"},
                                       {estimate_record::estimate_budget, "    1250.50"}});
  });
}

void RandomTest::put_random_records() {
  agency.at_once([this] {
    for (const FileDefinition* file : all_data_files) {
      for (const std::string& sound : agency.records(*file)) {
        Record record(file->record_length);
        record.assign(sound);
        for (const Field& field : file->fields) {
          // On average one field in four turns to noise, key fields included, so a copy can land
          // under another key.
          if (dice.one_in(4)) record.set(field, dice.bytes(field.width));
        }
        agency.put(*file, record.text());
      }
      agency.put(*file, dice.bytes(file->record_length));
      agency.put(*file, std::string(file->record_length, dice.pick(std::array{'\0', ' ', '\xFF'})));
    }
  });
}

void RandomTest::run_watched(Frame& frame, Program& program) {
  Watched watched(program, excusable);
  try {
    // OutOfKeys is no program error: it ends the run here, and the caller goes on to its checks.
    run_under_error_trap(frame, watched);
  } catch (const OutOfKeys&) {
  }
}

std::vector<unsigned> seeds() {
  const char* const asked = std::getenv("HAVREL_SEEDS");
  // The parentheses make this a count, not a value; iota then numbers the seeds, 1 to 10 for
  // HAVREL_SEEDS=10.
  std::vector<unsigned> all(asked == nullptr ? 4 : std::stoul(asked));
  std::iota(all.begin(), all.end(), 1U);
  return all;
}

void expect_well_formed(Agency& agency, const FileDefinition& file) {
  for (const std::string& stored : agency.records(file)) {
    // Stored text can be shorter than the record, so it is brought to full length before fields
    // are cut from it.
    const std::string record = fitted(stored, file.record_length);
    for (const Field& field : file.fields) {
      EXPECT_TRUE(stands_as_its_kind_says(field, field.in(record)))
          << file.name << ' ' << field.name << " \"" << field.in(record) << '"';
    }
    // A blank part of the first key would pass the check above, so it is refused separately.
    for (const Field& field : file.key_paths[0].fields) {
      EXPECT_FALSE(is_blank(field.in(record))) << file.name << ' ' << field.name << ": " << stored;
    }
  }
}

}  // namespace havrel::testing
