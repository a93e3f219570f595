/*
 * Tests the masks that lay out printed numbers and texts, and the reading of stored text as a
 * number. A mask takes one value for each of its fields and copies the rest of its characters as
 * they are.
 */
#include "runtime/print_mask.h"

#include <gtest/gtest.h>

#include "runtime/text.h"

namespace havrel {
namespace {

TEST(PrintMasks, RoundAlignAndGroupNumbersAndNeverCutThem) {
  // Halves round away from zero, also 1.005, which a double holds as slightly less. A value that
  // rounds to zero loses its minus, and a number too wide for its places widens the line. A comma
  // or point with no # after it is plain text.
  const std::tuple<const char*, double, const char*> cases[] = {
      {"####", 0, "   0"},
      {"###.##", 0, "  0.00"},
      {"###", 2.5, "  3"},
      {"#.##", 1.005, "1.01"},
      {"#.##", 0.994, "0.99"},
      {"##.##", -0.001, " 0.00"},
      {"#,###", -123, " -123"},
      {"###,###", 999, "    999"},
      {"$##,###.##-", 999.999, "$ 1,000.00-"},
      {"[##]", 12345, "[12345]"},
      {"#,###", 9876543210, "9,876,543,210"},
      {"No. ##, then", 7, "No.  7, then"},
      {"Page ##.", 7, "Page  7."},
  };
  for (const auto& [picture, value, line] : cases) EXPECT_EQ(PrintMask(picture)(value), line);
}

TEST(PrintMasks, CutAndFillTextsAndNeverReadOneAsAMask) {
  // Two backslashes and the blanks between them make one text field, so the widths are 2, 4 and 3.
  // A backslash without such a partner is plain text.
  EXPECT_EQ(PrintMask(R"(\\\  \|\ \|)")("abc", "d", ""), "abd   |   |");
  EXPECT_EQ(PrintMask(R"(\   \ ##)")(R"(#\ \#)", 5), R"(#\ \#  5)");
  EXPECT_EQ(PrintMask(R"(a\b #\)")(1), R"(a\b 1\)");
  // The second field has no value left to take.
  EXPECT_THROW(PrintMask("## ##")(1), std::logic_error);
}

TEST(StoredNumbers, AreReadAsFarAsTheyAreNumbers) {
  const std::pair<const char*, double> cases[] = {
      {"", 0},      {"    ", 0},    {"  12", 12}, {"0012.50", 12.5},
      {"-3x4", -3}, {"1.5.5", 1.5}, {"nan", 0},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(numeric_value(text), value) << text;
}

}  // namespace
}  // namespace havrel
