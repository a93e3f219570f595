/*
 * Locates the suite from the path of the running executable and passes control between its
 * programs. `start_program` puts the hand-over block into the environment and replaces the process
 * image, and the next program reads it back through `handover_text`.
 */
#include "platform/process.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "platform/program_error.h"

namespace havrel {
namespace {

constexpr const char* handover_variable = "HAVREL_HANDOVER";

std::filesystem::path executable() { return std::filesystem::read_symlink("/proc/self/exe"); }

std::filesystem::path executable_directory() { return executable().parent_path(); }

}  // namespace

bool is_bare_name(std::string_view name) {
  // `all_of` holds for an empty name, hence the separate test.
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
  });
}

std::string SystemProcess::handover_text() {
  const char* text = std::getenv(handover_variable);
  return text == nullptr ? "" : text;
}

std::string SystemProcess::own_name() { return executable().filename(); }

std::filesystem::path SystemProcess::home_directory() {
  // Two levels up from the executable: /opt/suite/bin/menu gives /opt/suite.
  return executable_directory().parent_path();
}

bool SystemProcess::can_open_files(int count) {
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return false;
  if (limit.rlim_cur >= static_cast<rlim_t>(count)) return true;
  // Raises the soft limit only; a count above the hard limit makes `setrlimit` fail, and the
  // answer is false.
  limit.rlim_cur = count;
  return setrlimit(RLIMIT_NOFILE, &limit) == 0;
}

std::optional<std::size_t> SystemProcess::memory_limit() {
  rlimit limit{};
  if (getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return std::nullopt;
  return limit.rlim_cur;
}

void SystemProcess::start_program(const std::string& name, const std::string& handover) {
  if (!is_bare_name(name)) {
    throw ProgramError(ErrorNumber::bad_name, "A program name is letters and digits.", name,
                       "start");
  }
  const std::string path = executable_directory() / name;
  if (setenv(handover_variable, handover.c_str(), 1) == 0) {
    execl(path.c_str(), path.c_str(), nullptr);
  }
  // Reached only when `setenv` or `execl` has failed, since a successful `execl` does not return;
  // `errno` tells why.
  throw ProgramError(ErrorNumber::program_missing, std::strerror(errno), name, "start");
}

}  // namespace havrel
