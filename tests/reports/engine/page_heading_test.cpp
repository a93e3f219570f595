/*
 * Checks the two heading lines of a report page, column by column, with a title and company name
 * that fit and with ones that do not.
 */
#include "reports/engine/page_heading.h"

#include <gtest/gtest.h>

#include "runtime/text.h"

namespace havrel {
namespace {

using namespace std::string_view_literals;

TEST(PageHeading, CentresTheTitleAndTheCleanedCompanyName) {
  const PageHeading heading = build_page_headings("STATUS CODE LIST", 1, "TA", " Ad\0Men\0 "sv, 75);
  const LocalTime time{2005, 12, 3, 9, 7};
  EXPECT_EQ(heading.heading_line_1(run_date_text(time), run_clock_text(time), 12),
            "03DEC05  09:07               STATUS CODE LIST                     Page   12");
  // The NUL between the words becomes a blank and the ends are trimmed. Six characters in 75
  // columns leave 69, split 34 and 35: the odd blank goes to the right.
  EXPECT_EQ(heading.heading_line_2, "TA" + blanks(32) + "Ad Men" + blanks(35));
}

TEST(PageHeading, LeavesOutWhatDoesNotFit) {
  const PageHeading heading =
      build_page_headings("TWENTY CHARACTERS!!!", 3, "TA", std::string(30, 'x'), 40);
  // Starting in column 3 leaves two blanks in front. Only 15 columns remain between the time and
  // the page number, too few for the 20 of the title.
  EXPECT_EQ(heading.heading_line_1("17MAR26 ", "14:05", 1),
            "  17MAR26  14:05               Page    1");
  EXPECT_EQ(heading.heading_line_2, "  TA" + blanks(36));
}

}  // namespace
}  // namespace havrel
