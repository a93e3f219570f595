#include "frame/file_gateway.h"

#include "platform/program_error.h"

namespace havrel {

FileStatus FileGateway::call_file_manager(FileRequest& request) {
  try {
    return manager_.rtm_keyed_file_request(request);
  } catch (ProgramError& error) {
    error.file_name = request.file.name;
    error.function = describe(request.function_code);
    throw;
  }
}

}  // namespace havrel
