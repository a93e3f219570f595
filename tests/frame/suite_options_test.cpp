/*
 * Checks the fixed-position text of the suite options by building it from parts, decoding it and
 * encoding it back. The tests cover a full text, the three values of the estimating flag and the
 * shortest text that is accepted.
 */
#include "frame/suite_options.h"

#include <gtest/gtest.h>

#include "support/errors.h"

namespace havrel::testing {
namespace {

/// Blanks, but for the texts at their positions, which count from 1.
std::string options_text(std::initializer_list<std::pair<int, std::string>> parts) {
  std::string text(301, ' ');
  // Overwrites as many blanks as the part has characters, so the length stays 301 while parts end
  // within the text. Position 1 is index 0.
  for (const auto& [position, part] : parts) text.replace(position - 1, part.size(), part);
  return text;
}

TEST(SuiteOptionsText, HasEachSettingAtItsPosition) {
  // The colour bytes are octal escapes, so \14 is 12 and \215 is 141. The zero at 106 is given as
  // a character list, because a literal "\0" would make an empty string.
  const std::string text = options_text({{1, "\1A07"},
                                         {62, "\1\2\3\4\5\6\7\10\11\12\13\14\215"},
                                         {106, {'\0'}},
                                         {130, "An agency with a very long nam"},
                                         {161, "0"},
                                         {165, "1"},
                                         {174, "\74\56\40\76"},
                                         {180, "X"},
                                         {298, "HC"}});
  const SuiteOptions options = decode_suite_options(text);
  EXPECT_TRUE(options.multi_user);
  EXPECT_EQ(options.station_code, "A07");
  // The bytes from position 62 are read in order: two colour pairs, the border as the fifth byte,
  // then four more pairs. The final 141 must not turn negative as a signed char.
  EXPECT_EQ(options.header.border, 5);
  EXPECT_EQ((std::vector{options.header.text, options.window, options.normal, options.highlight,
                         options.prompt, options.message}),
            (std::vector<Colours>{{1, 2}, {3, 4}, {6, 7}, {8, 9}, {10, 11}, {12, 141}}));
  EXPECT_EQ(options.date_order, DateOrder::day_first);
  // Thirty characters fill the field from 130 to 159 with no blank to trim.
  EXPECT_EQ(options.company_name, "An agency with a very long nam");
  EXPECT_EQ(options.heading_code, "HC");
  EXPECT_TRUE(options.module_files_absent && options.estimating_installed() && options.hints_off);
  EXPECT_EQ(options.pick_list_keys, (std::array{function_key(2), function_key(4)}));
  EXPECT_EQ(options.calculator_key, alt_c_key);
  EXPECT_EQ(options.calendar_key, alt_d_key);
  EXPECT_EQ(encode_suite_options(options), text);
}

TEST(SuiteOptionsText, KeepsEachOfTheThreeStatesOfTheEstimatingModule) {
  const std::pair<const char*, EstimatingModule> cases[] = {
      {"1", EstimatingModule::installed},
      {"0", EstimatingModule::absent},
      {" ", EstimatingModule::not_installed},
  };
  for (const auto& [flag, module] : cases) {
    const std::string text = options_text({{106, "\2"}, {165, flag}});
    const SuiteOptions options = decode_suite_options(text);
    EXPECT_EQ(options.estimating, module) << flag;
    // Blank and "0" both mean there is no module, but only "0" reports the estimate file as
    // absent, so the two must not be merged.
    EXPECT_EQ(options.estimate_file_absent(), module == EstimatingModule::absent) << flag;
    EXPECT_EQ(encode_suite_options(options).substr(164, 1), flag);
  }
}

TEST(SuiteOptionsText, MayEndAfterTheDateOrderButNotBefore) {
  // Position 106 holds the date order and is the last one required; with 105 characters the text
  // is refused.
  std::string text = options_text({{106, "\2"}}).substr(0, 106);
  EXPECT_EQ(error_from([&] { decode_suite_options(text.substr(0, 105)); }), 247);

  const SuiteOptions options = decode_suite_options(text);
  EXPECT_EQ(options.date_order, DateOrder::month_first);
  // The flags at 161, 165 and 180 lie past the end of this text and read as off.
  EXPECT_FALSE(options.module_files_absent || options.estimating_installed() || options.hints_off);

  // Pads the 106 characters with blanks up to position 299 before setting 300 and 301.
  mark_ticket_print_preset(text);
  EXPECT_EQ(text, options_text({{106, "\2"}, {300, "\2\5"}}));
}

}  // namespace
}  // namespace havrel::testing
