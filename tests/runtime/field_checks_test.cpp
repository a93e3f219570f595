/*
 * Checks how a typed value becomes the text stored in a record, or is refused, and which values a
 * field's bounds and list permit. The first tests need only a FormField. The date tests need a
 * Form bound to a Record, because a part of a date is judged together with the parts stored before
 * it.
 */
#include "runtime/field_checks.h"

#include <gtest/gtest.h>

namespace havrel {
namespace {

constexpr Field four{"value", 0, 4};

void expect_stored(const FormField& field,
                   const std::vector<std::pair<std::string, std::string>>& cases) {
  // An empty result is compared as the word "refused", so one table holds both outcomes.
  for (const auto& [typed, stored] : cases) {
    EXPECT_EQ(rtm_check_field_value(field, field.entry_type, typed).value_or("refused"), stored)
        << typed;
  }
}

TEST(FieldChecks, ATextIsZeroFilledOnlyIfItIsAllDigits) {
  // Blanks after the digits are dropped before the fill. A value with a letter in it stays at the
  // left although right_align is set.
  expect_stored({.record_field = four, .upper_case = true, .zero_fill = true, .right_align = true},
                {{"12", "0012"}, {"12  ", "0012"}, {"ab", "AB  "}, {"1a", "1A  "}});
  expect_stored({.record_field = four}, {{"12", "12  "}, {" ab", " ab "}, {"abcde", "refused"}});
}

TEST(FieldChecks, ANumberIsDigitsAlignedAsItsFlagsSay) {
  FormField field{.record_field = four, .entry_type = EntryType::number, .right_align = true};
  expect_stored(field, {{"12", "  12"}, {"  12", "  12"}});
  for (const char* typed : {"1 2", "-1", "1.5", "1.", "x", "12345"}) {
    expect_stored(field, {{typed, "refused"}});
  }
  field.decimals = 2;
  // "12" would need the five characters of 12.00, and the field has four.
  expect_stored(field, {{"1", "1.00"}, {".5", " .50"}, {"12", "refused"}, {".123", "refused"}});
  field.decimals = -2;
  // With -2 a point may be typed but no decimals are added: "12" stays as it is, where 2 decimals
  // made "1" into "1.00".
  expect_stored(field, {{"12", "  12"}, {"1.5", " 1.5"}, {".", "refused"}, {"1..", "refused"}});
  field.zero_fill = true;
  expect_stored(field, {{"12", "0012"}});
  field = {.record_field = {"value", 0, 8}, .entry_type = EntryType::number, .decimals = -2};
  // Both long values fill the eight characters, but six decimals are accepted and seven are
  // refused.
  expect_stored(field, {{"1.2345", "1.2345  "}, {"1.234567", "1.234567"}, {".1234567", "refused"}});
}

TEST(FieldChecks, BoundsCompareAsTextsOrAsNumbers) {
  FormField field{.record_field = four, .min_value = "0010", .max_value = "0500"};
  EXPECT_TRUE(is_permitted_value(field, EntryType::text, "0500"));
  EXPECT_FALSE(is_permitted_value(field, EntryType::text, "A   "));
  // As a text "  12" is below "0010", because a blank sorts before '0'; as a number it is 12 and
  // lies between 10 and 500.
  EXPECT_FALSE(is_permitted_value(field, EntryType::text, "  12"));
  EXPECT_TRUE(is_permitted_value(field, EntryType::number, "  12"));
  EXPECT_FALSE(is_permitted_value(field, EntryType::number, "   9"));
  EXPECT_FALSE(is_permitted_value(field, EntryType::number, " 501"));
  field.max_value = "";
  // Without a maximum the number 9 passes although the minimum is 10, while a text is still held
  // to the minimum.
  EXPECT_TRUE(is_permitted_value(field, EntryType::number, "   9"));
  EXPECT_FALSE(is_permitted_value(field, EntryType::text, "0009"));

  // Another module may store a byte below the blank; no minimum is below it.
  field = {.record_field = four, .max_value = "M"};
  EXPECT_TRUE(is_permitted_value(field, EntryType::text,
                                 "\x01"
                                 "AB"));
  EXPECT_TRUE(is_permitted_value(field, EntryType::text, "\x1F"));
  EXPECT_FALSE(is_permitted_value(field, EntryType::text, "N"));
}

TEST(FieldChecks, AnAllowedValueIsAWholeItemOfTheList) {
  const FormField field{.record_field = {"value", 0, 2}, .allowed_values = "ABCD"};
  EXPECT_TRUE(is_permitted_value(field, EntryType::text, "CD"));
  // The list is cut into pieces of the field's length, AB and CD. "BC" occurs in it but lies
  // across two pieces.
  EXPECT_FALSE(is_permitted_value(field, EntryType::text, "BC"));
  EXPECT_FALSE(is_permitted_value(field, EntryType::text, "A "));
}

TEST(FieldChecks, Year00CanBeSearchedFor) {
  const FormField year{.record_field = {"year", 0, 2},
                       .entry_type = EntryType::year,
                       .min_value = "01",
                       .max_value = "99"};
  // 00 is under the minimum of 01 and passes all the same, even when it is compared as a number.
  EXPECT_TRUE(is_permitted_value(year, EntryType::number, "00"));
}

/// Keys the parts over an old date, 12/31/99. Gives the record, or the part that was refused.
std::string enter_date(DateOrder order, const std::vector<std::string>& parts) {
  Form form({"",
             {{}},
             {{.record_field = {"month", 0, 2}, .entry_type = EntryType::month},
              {.record_field = {"day", 2, 2}, .entry_type = EntryType::day},
              {.record_field = {"year", 4, 2}, .entry_type = EntryType::year}}},
            order, {});
  Record record(6);
  // The old date must not count against the new one: typing month 4 over 12/31/99 gives 04/31/99
  // for a moment, and still the month is accepted.
  record.assign("123199");
  form.bind(record);
  auto part = parts.begin();
  // Parts are taken in the form's entry order, so the caller must list them in that order and give
  // one for each field.
  for (const int field : form.entry_order()) {
    const std::optional<std::string> stored = rtm_check_date_field(form, field, *part++);
    if (!stored) return std::string(form[field].record_field.name);
    // Storing comes after the check and before the next part, which is then checked against this
    // value.
    form.set_value(field, *stored);
  }
  return record.text();
}

TEST(FieldChecks, ThePartThatCompletesAWrongDateIsRefused) {
  struct Case {
    std::string month, day, year, month_first, day_first;
  };
  // Day and month are checked against each other before the year is known, so 4/31 is refused at
  // whichever of them comes second. 2/29 has to wait for the year: 24 and 00 are accepted, 26 is
  // refused.
  for (const Case& c : std::vector<Case>{
           {"4", "30", "6", "043006", "043006"},
           {"2", "29", "24", "022924", "022924"},
           {"2", "29", "00", "022900", "022900"},
           {"", "", "", "      ", "      "},
           {"2", "29", "26", "year", "year"},
           {"4", "31", "26", "day", "month"},
           {"2", "30", "24", "day", "month"},
           {"13", "1", "26", "month", "month"},
           {"0", "1", "26", "month", "month"},
           {"1", "32", "26", "day", "day"},
           {"1", "0", "26", "day", "day"},
           {"1", "1", "2x", "year", "year"},
       }) {
    SCOPED_TRACE(c.month + '/' + c.day + '/' + c.year);
    EXPECT_EQ(enter_date(DateOrder::month_first, {c.month, c.day, c.year}), c.month_first);
    EXPECT_EQ(enter_date(DateOrder::day_first, {c.day, c.month, c.year}), c.day_first);
  }
}

}  // namespace
}  // namespace havrel
