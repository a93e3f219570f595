#include "frame/file_gateway.h"

#include "platform/program_error.h"

namespace havrel {

namespace {

/// Runs `work`, and names the file and the request in any error that it throws, unless the error
/// names them itself, as one from the terminal's notice of a long wait, or from the database file
/// as a whole, may.
template <typename Work>
auto naming_the_request(const FileRequest& request, FileOp function_code, Work work) {
  try {
    return work();
  } catch (ProgramError& error) {
    if (error.file_name.empty()) error.file_name = request.file.name;
    if (error.function.empty()) error.function = describe(function_code);
    throw;
  }
}

}  // namespace

FileStatus FileGateway::call_file_manager(FileRequest& request) {
  return naming_the_request(request, request.function_code,
                            [&] { return manager_.rtm_keyed_file_request(request); });
}

std::uint64_t FileGateway::data_version(const FileRequest& reading) {
  return naming_the_request(reading, file_op_read_key,
                            [&] { return manager_.data_version(reading); });
}

}  // namespace havrel
