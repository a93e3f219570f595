/*
 * Translates the suite's settings between a struct and a text of fixed positions. Decoding and
 * encoding share the field constants, so they agree on the places, and small helpers turn numbers,
 * colour pairs and the estimating flag into characters and back. mark_ticket_print_preset works on
 * the text itself, and so keeps positions that the struct has no member for.
 */
#include "frame/suite_options.h"

#include <algorithm>

#include "platform/program_error.h"
#include "runtime/record.h"

namespace havrel {
namespace {

constexpr Field multi_user = at(1);
constexpr Field station_code = at(2, 3);
constexpr Field header_colours = at(62, 2);
constexpr Field window_colours = at(64, 2);
constexpr Field header_border = at(66);
constexpr Field normal_colours = at(67, 2);
constexpr Field highlight_colours = at(69, 2);
constexpr Field prompt_colours = at(71, 2);
constexpr Field message_colours = at(73, 2);
constexpr Field date_order = at(106);
constexpr Field company_name = at(130, 30);
constexpr Field module_files = at(161);
constexpr Field estimating = at(165);
constexpr Field first_pick_list_key = at(174);
constexpr Field calculator_key = at(175);
constexpr Field calendar_key = at(176);
constexpr Field second_pick_list_key = at(177);
constexpr Field hints = at(180);
constexpr Field heading_code = at(298, 2);
constexpr Field ticket_print_mark = at(300, 2);
constexpr std::size_t full_length = ticket_print_mark.offset + ticket_print_mark.width;

int byte_value(std::string_view text) {
  // Going through unsigned char keeps 200 from turning into -56 where char is signed; a missing
  // position reads as 0.
  return text.empty() ? 0 : static_cast<unsigned char>(text[0]);
}

// The braces make a text of one character, even for 0. Only the low eight bits survive: 300 would
// become 44.
std::string byte_text(int value) { return {static_cast<char>(value)}; }

EstimatingModule estimating_in(std::string_view flag) {
  if (flag == "1") return EstimatingModule::installed;
  // A blank, a missing position and an unexpected character all mean not_installed, which text_of
  // writes as a blank.
  return flag == "0" ? EstimatingModule::absent : EstimatingModule::not_installed;
}

std::string_view text_of(EstimatingModule module) {
  switch (module) {
    case EstimatingModule::installed:
      return "1";
    case EstimatingModule::absent:
      return "0";
    case EstimatingModule::not_installed:
      break;
  }
  return " ";
}

// The pair must hold at least one character, since substr(1) throws on an empty text. The check on
// the date order in decode_suite_options ensures this, as that position lies behind all the
// colours.
Colours colours_in(std::string_view pair) { return {byte_value(pair), byte_value(pair.substr(1))}; }

std::string text_of(Colours colours) {
  return byte_text(colours.foreground) + byte_text(colours.background);
}

}  // namespace

SuiteOptions decode_suite_options(std::string_view text) {
  // Positions after this one may be missing and then read as empty: byte values become 0, the
  // flags false and estimating not_installed, whatever the struct's initial values are.
  if (date_order.in(text).empty()) {
    throw ProgramError(ErrorNumber::bad_handover_block, "suite_options is too short");
  }
  const auto key_at = [&](const Field& field) { return extended_key(byte_value(field.in(text))); };
  return {
      .multi_user = byte_value(multi_user.in(text)) != 0,
      .station_code = std::string(station_code.in(text)),
      .header = {colours_in(header_colours.in(text)), byte_value(header_border.in(text))},
      .window = colours_in(window_colours.in(text)),
      .normal = colours_in(normal_colours.in(text)),
      .highlight = colours_in(highlight_colours.in(text)),
      .prompt = colours_in(prompt_colours.in(text)),
      .message = colours_in(message_colours.in(text)),
      .date_order =
          byte_value(date_order.in(text)) == 0 ? DateOrder::day_first : DateOrder::month_first,
      .company_name = std::string(company_name.in(text)),
      .heading_code = std::string(heading_code.in(text)),
      .module_files_absent = module_files.in(text) == "0",
      .estimating = estimating_in(estimating.in(text)),
      .hints_off = hints.in(text) == "X",
      .pick_list_keys = {key_at(first_pick_list_key), key_at(second_pick_list_key)},
      .calculator_key = key_at(calculator_key),
      .calendar_key = key_at(calendar_key),
  };
}

std::string encode_suite_options(const SuiteOptions& options) {
  // The record starts afresh, so nothing from an earlier text, such as the ticket mark, is carried
  // over.
  Record text(full_length);
  text.set(multi_user, byte_text(options.multi_user ? 1 : 0));
  text.set(station_code, options.station_code);
  text.set(header_colours, text_of(options.header.text));
  text.set(header_border, byte_text(options.header.border));
  text.set(window_colours, text_of(options.window));
  text.set(normal_colours, text_of(options.normal));
  text.set(highlight_colours, text_of(options.highlight));
  text.set(prompt_colours, text_of(options.prompt));
  text.set(message_colours, text_of(options.message));
  // Decoding takes 0 for day_first and anything else for month_first, so the enum's values have to
  // match that.
  text.set(date_order, byte_text(static_cast<int>(options.date_order)));
  text.set(company_name, options.company_name);
  text.set(heading_code, options.heading_code);
  text.set(module_files, options.module_files_absent ? "0" : "1");
  text.set(estimating, text_of(options.estimating));
  text.set(hints, options.hints_off ? "X" : " ");
  // Only the scan code is stored, and decoding passes it to extended_key, so a key set here has to
  // be an extended one.
  text.set(first_pick_list_key, byte_text(options.pick_list_keys[0].scan_code));
  text.set(second_pick_list_key, byte_text(options.pick_list_keys[1].scan_code));
  text.set(calculator_key, byte_text(options.calculator_key.scan_code));
  text.set(calendar_key, byte_text(options.calendar_key.scan_code));
  return text.text();
}

void mark_ticket_print_preset(std::string& suite_options) {
  // A short text is filled with blanks to the end of the mark, and a longer one keeps its tail.
  suite_options.resize(std::max(suite_options.size(), full_length), ' ');
  suite_options.replace(ticket_print_mark.offset, ticket_print_mark.width, "\x02\x05");
}

}  // namespace havrel
