/*
 * Prints one line for a status code record, using the common list pages. Criteria and heads are
 * set on construction, because the selection has nothing to add to them.
 */
#include "reports/lists/status_code_list.h"

namespace havrel {
namespace {

constexpr ListStyle style{.screen_title = "Print Status Code List",
                          .device = code_list_selection::device,
                          .title = "STATUS CODE LIST",
                          .width = 75,
                          .header_lines = 9,
                          .blank_line = ""};

const Lines heads{"                      Status Code     Description",
                  "                      -----------     ---------------------"};
const PrintMask line_mask(R"(                          \ \         \                   \)");

}  // namespace

StatusCodeList::StatusCodeList(Frame& frame) : ListProgram(frame, style), codes_(frame.files) {
  // One empty criterion is not the same as none: the page header prints it as a line and then adds
  // the blank line that follows criteria.
  set_criteria({""});
  set_column_heads(heads);
}

void StatusCodeList::print_report_record() {
  ensure_page_room();
  out().print_line(line_mask(codes_[status_code_record::status_code],
                             codes_[status_code_record::status_description]));
  finish_record();
}

}  // namespace havrel
