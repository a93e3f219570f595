#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "made_up_agency.h"
#include "system/pseudo_terminal.h"

/// Runs of report programs, and what they leave.
namespace havrel::bench {

/// Runs a report to the report file, calling `meanwhile` every few milliseconds.
void run_report(
    const MadeUpAgency& agency, const std::string& program, const std::string& selection,
    const std::function<void(const testing::PseudoTerminal&)>& meanwhile =
        [](const testing::PseudoTerminal&) {});

std::filesystem::path report_file(const MadeUpAgency& agency);

/// Throws unless the file has `expected` lines that hold `with_text`.
void expect_lines(const std::filesystem::path& path, std::string_view with_text, int expected);

/// The most that the process has had resident so far.
double most_resident_mib(pid_t process);

}  // namespace havrel::bench
