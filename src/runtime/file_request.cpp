/*
 * Words a function code for a message: describe() writes the number first, then takes the name
 * from a switch. A code without a case still gives usable text, so a value of 8 comes out as "8
 * (unknown)".
 */
#include "runtime/file_request.h"

namespace havrel {
namespace {

// Returns string literals, so the pointer stays valid after the call. With no default in the
// switch, a compiler can warn about an enumerator that has no name here.
const char* name_of(FileOp function_code) {
  // clang-format off
  switch (function_code) {
    case file_op_initialise:     return "initialise";
    case file_op_open:           return "open";
    case file_op_close:          return "close";
    case file_op_add:            return "add";
    case file_op_rewrite:        return "rewrite";
    case file_op_delete:         return "delete";
    case file_op_read_key:       return "read by key";
    case file_op_read_next:      return "read next";
    case file_op_read_previous:  return "read previous";
    case file_op_read_from_key:  return "read from key";
    case file_op_read_first:     return "read first";
    case file_op_mark_position:  return "mark position";
    case file_op_return_to_mark: return "return to mark";
    case file_op_start_search:   return "start search";
    case file_op_fetch_key:      return "fetch key";
  }
  // clang-format on
  return "unknown";
}

}  // namespace

std::string describe(FileOp function_code) {
  return std::to_string(static_cast<int>(function_code)) + " (" + name_of(function_code) + ")";
}

}  // namespace havrel
