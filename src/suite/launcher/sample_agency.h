#pragma once

#include <filesystem>
#include <vector>

#include "platform/clock.h"
#include "suite/launcher/record_import.h"
#include "suite/launcher/settings.h"

/// A made-up agency to try the programs on.
namespace havrel {

Settings sample_settings();

/// The records of `directory`, which has a NAME.csv for each data file. They show the agency on
/// 17 March 2026; every date is moved by as many days as `today` is from that.
std::vector<RecordImport> sample_records(const std::filesystem::path& directory,
                                         const LocalTime& today);

}  // namespace havrel
