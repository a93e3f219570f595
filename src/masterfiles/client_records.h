/*
 * Lays out the client, job and estimate records as compile-time constants: a field has a name, an
 * offset, a width and, where it matters, a kind. The list of fields in each record leaves no gap,
 * with reserved areas standing for the bytes that are not named, and an assertion holds the list
 * against the record length. Jobs and estimates begin with the same eight bytes of client code and
 * job number, so one joined key finds either.
 */
#pragma once

#include <array>

#include "runtime/file_definition.h"

/// A client of the agency.
namespace havrel::client_record {

inline constexpr Field client_code{"client_code", 0, 4, FieldKind::padded_code};
inline constexpr Field client_name{"client_name", 4, 32};

// The offsets run on without a break: the name ends at 4 + 32 = 36, and the reserved area brings
// the record to 36 + 266 = 302.
inline constexpr std::array fields{client_code, client_name, reserved_field(36, 266)};
inline constexpr std::array key{client_code};
inline constexpr std::array key_paths{KeyPath{key}};
inline constexpr FileDefinition file{"CLIENT", 302, fields, key_paths, client_name};
// A new field has to be cut out of the reserved area. If it were simply added, the list would
// outgrow the record length and the build would stop here.
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::client_record

/// A job of a client.
namespace havrel::job_record {

// The code and the number must stay side by side at the front, because client_job reads them as
// one field of 4 + 4 = 8 characters.
inline constexpr Field client_code{"client_code", 0, 4, FieldKind::padded_code};
inline constexpr Field job_number{"job_number", 4, 4, FieldKind::padded_number};
inline constexpr Field account_executive{"account_executive", 8, 3, FieldKind::padded_code};
inline constexpr Field job_description{"job_description", 55, 50};
inline constexpr Field client_po_number{"client_po_number", 155, 10};
inline constexpr Field how_code{"how_code", 207, 1};
inline constexpr Field opened_month{"opened_month", 214, 2, FieldKind::padded_number};
inline constexpr Field opened_day{"opened_day", 216, 2, FieldKind::padded_number};
inline constexpr Field opened_year{"opened_year", 218, 2, FieldKind::padded_number};
inline constexpr Field completed_month{"completed_month", 220, 2, FieldKind::padded_number};
inline constexpr Field completed_day{"completed_day", 222, 2, FieldKind::padded_number};
inline constexpr Field completed_year{"completed_year", 224, 2, FieldKind::padded_number};

/// Client code and job number together: the key of the job.
inline constexpr Field client_job{"client_job", 0, client_code.width + job_number.width};
// The parts are given as month, day, year, whatever order a date is later shown in.
inline constexpr DateFields opened_date{opened_month, opened_day, opened_year};
inline constexpr DateFields completed_date{completed_month, completed_day, completed_year};

// client_job, opened_date and completed_date are not listed, since they cover bytes that their
// parts already account for. To check a gap, add offset and width: the executive ends at 8 + 3 =
// 11, and 11 + 44 = 55 is where the description starts.
inline constexpr std::array fields{client_code,
                                   job_number,
                                   account_executive,
                                   reserved_field(11, 44),
                                   job_description,
                                   reserved_field(105, 50),
                                   client_po_number,
                                   reserved_field(165, 42),
                                   how_code,
                                   reserved_field(208, 6),
                                   opened_month,
                                   opened_day,
                                   opened_year,
                                   completed_month,
                                   completed_day,
                                   completed_year,
                                   reserved_field(226, 66)};
// The client code leads, so the jobs of one client stand together in key order.
inline constexpr std::array key{client_code, job_number};
inline constexpr std::array key_paths{KeyPath{key}};
inline constexpr FileDefinition file{"JOB", 292, fields, key_paths, job_description};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::job_record

/// The estimating module's estimate of a job.
namespace havrel::estimate_record {

// These two match the job's fields in offset, width and kind, which lets a ticket's client_job
// serve as the key here as well.
inline constexpr Field client_code{"client_code", 0, 4, FieldKind::padded_code};
inline constexpr Field job_number{"job_number", 4, 4, FieldKind::padded_number};
inline constexpr Field estimate_description{"estimate_description", 57, 44};
inline constexpr Field due_month{"due_month", 788, 2, FieldKind::padded_number};
inline constexpr Field due_day{"due_day", 790, 2, FieldKind::padded_number};
inline constexpr Field due_year{"due_year", 792, 2, FieldKind::padded_number};
/// Its first eight characters are the whole amount.
inline constexpr Field estimate_budget{"estimate_budget", 795, 11, FieldKind::money};

// The single reserved byte at 794 parts the due year, which ends at 792 + 2, from the budget at
// 795. The budget ends at 795 + 11 = 806, and 52 more bytes make 858.
inline constexpr std::array fields{client_code,
                                   job_number,
                                   reserved_field(8, 49),
                                   estimate_description,
                                   reserved_field(101, 687),
                                   due_month,
                                   due_day,
                                   due_year,
                                   reserved_field(794, 1),
                                   estimate_budget,
                                   reserved_field(806, 52)};
inline constexpr std::array key{client_code, job_number};
// Both paths name the same two fields, so the client code comes before the job number by either of
// them.
inline constexpr std::array key_paths{KeyPath{key}, KeyPath{key}};
/// The key number by which the estimating module finds the estimate of a job.
inline constexpr int key_job = 1;
inline constexpr FileDefinition file{"YWMASTER", 858, fields, key_paths, estimate_description};
static_assert(fill_exactly(fields, file.record_length));

}  // namespace havrel::estimate_record
