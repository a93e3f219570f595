/*
 * Checks the text form in which a handover block passes between programs: one name=value line a
 * field, with percent escapes for bytes that would break a line. Fixed examples pin the format and
 * the refusals, and random damage checks that parsing either raises error 247 or gives a block
 * that survives another round trip.
 */
#include "frame/handover_block.h"

#include <random>

#include "support/errors.h"
#include "support/program_test.h"

namespace havrel::testing {
namespace {

using namespace std::string_literals;

TEST(HandoverText, IsOneLineAFieldAndKeepsTheSuitesOwnLines) {
  const HandoverBlock block = parse_handover_block(
      "ledger=%zz=1\nprinter_eject=%0c%00=%25%FF\n\neditor_param_3=-7\nnormal_fg=\n"
      "file_number_table=0,1,0\nprinter=/dev/lp%30");
  // The escapes are decoded, while the second "=" is plain data, because the first one ends the
  // name.
  EXPECT_EQ(block.printer_eject, "\f\0=%\xFF"s);
  EXPECT_EQ(block.editor_param_3, -7);
  EXPECT_THAT(block.file_number_table, ElementsAre(0, 1, 0));
  EXPECT_EQ(block.suite_item("printer"), "/dev/lp0");
  EXPECT_EQ(block.suite_item("print_command"), "");

  // Known fields come first in a fixed order, with an empty number written as 0. The suite's lines
  // follow as they arrived, so "%zz" and "%30" stay undecoded.
  EXPECT_EQ(format_handover_block(block),
            "start_state=\nscreen_title=\nprogram_name=\nnext_program=\nreport_selection=\n"
            "printer_error_text=\ncontrol_texts=\ndata_path=\neditor_param_1=0\neditor_param_2=0\n"
            "editor_param_3=-7\neditor_param_4=0\nreport_selection_extra=\nsuite_options=\n"
            "caller_program=\nprinter_eject=%0C%00=%25%FF\nprinter_page_start=\n"
            "printer_report_end=\nspecial_mode=\nwindow_fg=0\nwindow_bg=0\nnormal_fg=0\n"
            "normal_bg=0\nhighlight_fg=0\nhighlight_bg=0\nfile_number_table=0,1,0\n"
            "ledger=%zz=1\nprinter=/dev/lp%30\n");
}

TEST(HandoverText, CarriesEveryByte) {
  HandoverBlock block;
  for (int code = 0; code < 256; ++code) block.report_selection += static_cast<char>(code);
  block.set_suite_item("printer", "replaced");
  block.set_suite_item("printer", block.report_selection);

  // c_str() ends the text at the first zero byte, so equality also proves that the zero byte was
  // escaped.
  const HandoverBlock arrived = parse_handover_block(format_handover_block(block).c_str());
  EXPECT_EQ(arrived, block);
  EXPECT_EQ(arrived.suite_item("printer"), block.report_selection);
}

TEST(HandoverText, IsRefusedWhenMalformed) {
  // 99999999999 overflows a 32-bit int. "%00" is a valid escape, as printer_eject shows, but is
  // refused in a path.
  for (const char* text :
       {"no sign", "=1", "start_state=%", "start_state=%4", "start_state=%-1", "window_fg=1x",
        "window_fg=99999999999", "file_number_table=1,a", "data_path=a%00b/"}) {
    EXPECT_EQ(error_from([&] { parse_handover_block(text); }), 247) << text;
  }
}

TEST(HandoverText, WithRandomDamageIsRefusedOrHandedOnAsItWasRead) {
  const std::string sound = format_handover_block(Agency().handover());
  // The fixed seed repeats the same damage on each run.
  std::mt19937 random(1);
  std::set<int> outcomes;
  for (int round = 0; round < 3000; ++round) {
    // Cuts up to 399 bytes. The field names alone, with their signs, line ends and one-digit
    // numbers, take over 400, so some text is left to damage.
    std::string text = sound.substr(0, sound.size() - random() % 400);
    for (auto n = random() % 6; n > 0; --n) {
      text[random() % text.size()] = n % 2 ? static_cast<char>(random()) : "%=,\n"[random() % 4];
    }
    outcomes.insert(error_from([&] {
      const HandoverBlock block = parse_handover_block(text);
      EXPECT_EQ(parse_handover_block(format_handover_block(block)), block);
      decode_suite_options(block.suite_options);
    }));
  }
  // Both outcomes must occur, or the damage was too weak or too strong to test anything.
  EXPECT_THAT(outcomes, ElementsAre(0, 247));
}

}  // namespace
}  // namespace havrel::testing
