/*
 * Turns the hand-over block into lines of the form name=value and back. One table ties known names
 * to members, and the overloads of decode and encode, picked by the member's type, convert the
 * values. Lines with other names stay undecoded in suite_lines, where suite_item and
 * set_suite_item handle single values, and they go out after the known ones.
 */
#include "frame/handover_block.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <variant>

#include "platform/program_error.h"
#include "runtime/text.h"

namespace havrel {
namespace {

using Block = HandoverBlock;

// The variant holds a pointer to a member, and std::visit picks the conversion for its type; a
// further type needs both a decode and an encode.
struct Item {
  std::string_view name;
  std::variant<std::string Block::*, int Block::*, std::vector<int> Block::*> member;
};

// Parsing and formatting both run from this table: the line of a member left out of it would pass
// as a suite line. The order here is the order of the output.
constexpr auto items = std::to_array<Item>({
    {"start_state", &Block::start_state},
    {"screen_title", &Block::screen_title},
    {"program_name", &Block::program_name},
    {"next_program", &Block::next_program},
    {"report_selection", &Block::report_selection},
    {"printer_error_text", &Block::printer_error_text},
    {"control_texts", &Block::control_texts},
    {"data_path", &Block::data_path},
    {"editor_param_1", &Block::editor_param_1},
    {"editor_param_2", &Block::editor_param_2},
    {"editor_param_3", &Block::editor_param_3},
    {"editor_param_4", &Block::editor_param_4},
    {"report_selection_extra", &Block::report_selection_extra},
    {"suite_options", &Block::suite_options},
    {"caller_program", &Block::caller_program},
    {"printer_eject", &Block::printer_eject},
    {"printer_page_start", &Block::printer_page_start},
    {"printer_report_end", &Block::printer_report_end},
    {"special_mode", &Block::special_mode},
    {"window_fg", &Block::window_fg},
    {"window_bg", &Block::window_bg},
    {"normal_fg", &Block::normal_fg},
    {"normal_bg", &Block::normal_bg},
    {"highlight_fg", &Block::highlight_fg},
    {"highlight_bg", &Block::highlight_bg},
    {"file_number_table", &Block::file_number_table},
});

template <typename Number>
bool parse_number(std::string_view text, Number& number, int base) {
  const char* const end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, number, base);
  // The whole text must be used up, so 12x fails, as do an empty text and a number too large for
  // the type.
  return result.ec == std::errc{} && result.ptr == end;
}

bool decode(std::string_view text, std::string& value) {
  value.clear();
  for (std::size_t at = 0; at < text.size(); ++at) {
    auto byte = static_cast<std::uint8_t>(text[at]);
    if (byte == '%') {
      // Two hex digits must follow: %41 gives A, while %4 at the end of the text fails.
      if (at + 2 >= text.size() || !parse_number(text.substr(at + 1, 2), byte, 16)) return false;
      at += 2;
    }
    value += static_cast<char>(byte);
  }
  return true;
}

bool decode(std::string_view text, int& value) {
  value = 0;
  return text.empty() || parse_number(text, value, 10);
}

bool decode(std::string_view text, std::vector<int>& values) {
  values.clear();
  while (!text.empty()) {
    // An empty entry counts as 0, so 3,,5 gives 3, 0, 5 and the later file numbers keep their
    // index.
    if (!decode(take_until(text, ','), values.emplace_back())) return false;
  }
  return true;
}

std::string encode(std::string_view value) {
  constexpr std::string_view hex = "0123456789ABCDEF";
  std::string text;
  for (const char c : value) {
    const auto byte = static_cast<std::uint8_t>(c);
    // Line breaks are escaped here too, so a value cannot end its line early; the percent sign
    // itself becomes %25, which keeps decoding exact.
    if (c == '%' || byte < 0x20 || byte > 0x7E) {
      text += {'%', hex[byte >> 4], hex[byte & 15]};
    } else {
      text += c;
    }
  }
  return text;
}

std::string encode(int value) { return std::to_string(value); }

std::string encode(const std::vector<int>& values) {
  std::string text;
  for (const int value : values) text += (text.empty() ? "" : ",") + encode(value);
  return text;
}

ProgramError malformed(std::string_view line) {
  return ProgramError(ErrorNumber::bad_handover_block, "malformed line: " + encode(line));
}

}  // namespace

std::string HandoverBlock::suite_item(std::string_view name) const {
  std::string value;
  for (const std::string& line : suite_lines) {
    std::string_view rest = line;
    // Only matching lines are decoded, so a malformed value surfaces here and not in parsing; of
    // several lines with the name, the last one wins.
    if (take_until(rest, '=') == name && !decode(rest, value)) throw malformed(line);
  }
  return value;
}

void HandoverBlock::set_suite_item(std::string_view name, std::string_view value) {
  const std::string start = std::string(name) + '=';
  // With the equals sign in the prefix, setting AB leaves a line ABC=1 alone.
  std::erase_if(suite_lines, [&](const std::string& line) { return line.starts_with(start); });
  suite_lines.push_back(start + encode(value));
}

HandoverBlock parse_handover_block(std::string_view text) {
  HandoverBlock block;
  while (!text.empty()) {
    const std::string_view line = take_until(text, '\n');
    if (line.empty()) continue;
    std::string_view value = line;
    const std::string_view name = take_until(value, '=');
    // A line without an equals sign comes back whole from take_until, and so equals its name.
    if (name.empty() || name == line) throw malformed(line);

    const auto* item = std::ranges::find(items, name, &Item::name);
    if (item == items.end()) {
      block.suite_lines.emplace_back(line);
    } else if (!std::visit([&](auto member) { return decode(value, block.*member); },
                           item->member)) {
      throw malformed(line);
    }
  }
  // The system would cut a path at a zero byte, and so open some other file.
  if (block.data_path.find('\0') != std::string::npos) throw malformed("data_path");
  return block;
}

std::string format_handover_block(const HandoverBlock& block) {
  std::string text;
  for (const Item& item : items) {
    const auto value = std::visit([&](auto member) { return encode(block.*member); }, item.member);
    text.append(item.name).append("=").append(value).append("\n");
  }
  for (const std::string& line : block.suite_lines) text += line + '\n';
  return text;
}

}  // namespace havrel
