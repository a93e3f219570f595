/*
 * Tests how the lines drawn for a form give its fields their places: runs of underscores become
 * rules, and each field takes one of the rules of its line.
 */
#include "runtime/form.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace havrel::testing {
namespace {

TEST(FormPicture, HasARuleForEachRunOfUnderscoresCountedInCharacters) {
  // The box character is three bytes in UTF-8 but one column, so the first rule starts at column
  // 5, not 7.
  EXPECT_EQ(rules_of("  │ __-__-____  _"), (std::vector<Rule>{{5, 2}, {8, 2}, {11, 4}, {17, 1}}));
  EXPECT_THAT(rules_of("No rule here"), ::testing::IsEmpty());
}

TEST(FormLoader, PutsEachFieldOnTheRuleThatItsLineNamesForIt) {
  const Field first{"first", 0, 4};
  const Field second{"second", 4, 2};
  const Field third{"third", 6, 3};
  const Form form({"Trial",
                   {{"Heading", {" │ ____ ___", {first, third}}}, {{"  __", {second}}}},
                   {{.record_field = second}, {.record_field = first}, {.record_field = third}}},
                  DateOrder::month_first, {});

  // Fields are numbered from 1 in the order of the form's last list, pages from 0, so field 1 is
  // `second`, on page 1.
  const auto place = [&](int field) {
    return std::tuple{form[field].page, form[field].row, form[field].column};
  };
  EXPECT_EQ(place(1), std::tuple(1, 3, 3));
  EXPECT_EQ(place(2), std::tuple(0, 4, 4));
  EXPECT_EQ(place(3), std::tuple(0, 4, 9));
  EXPECT_EQ(form.lines_of_page(0), (std::vector<std::string>{"Heading", " │ ____ ___"}));
}

}  // namespace
}  // namespace havrel::testing
