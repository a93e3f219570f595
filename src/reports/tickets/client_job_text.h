#pragma once

#include <string>
#include <string_view>

#include "masterfiles/client_records.h"
#include "runtime/print_mask.h"

namespace havrel {

/// "ACME-0012" for the client code and job number run together.
inline std::string client_job_text(std::string_view client_job) {
  return PrintMask(R"(\  \-\  \)")(job_record::client_code.in(client_job),
                                   job_record::job_number.in(client_job));
}

}  // namespace havrel
