#pragma once

#include <string>
#include <string_view>

#include "masterfiles/client_records.h"
#include "runtime/print_mask.h"

namespace havrel {

/// "ACME-0012" for the client code and job number run together, each filled with blanks to its
/// width when the text is cut short.
inline std::string client_job_text(std::string_view client_job) {
  // A list shows one for each task it reads, so the mask is taken apart once.
  static const PrintMask mask(R"(\  \-\  \)");
  return mask(job_record::client_code.in(client_job), job_record::job_number.in(client_job));
}

/// "ACME-0012" too, but a text cut short stays short: "ACME-00" for "ACME00", "ACME-" for "ACME".
inline std::string unfilled_client_job_text(std::string_view client_job) {
  return std::string(job_record::client_code.in(client_job)) + '-' +
         std::string(job_record::job_number.in(client_job));
}

}  // namespace havrel
