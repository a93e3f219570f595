/*
 * Turns a readable script into the keys that the fake terminal queues. Plain characters become one
 * key each, and a name in angle brackets becomes the key looked up for it; a mistake in a script
 * throws rather than typing something else.
 */
#include "support/keys.h"

#include <map>
#include <stdexcept>
#include <string>

#include "platform/code_page.h"

namespace havrel::testing {
namespace {

Key named_key(const std::string& name) {
  static const std::map<std::string, Key> names{
      {"Enter", enter_key},     {"Esc", escape_key},   {"Tab", tab_key},
      {"S-Tab", shift_tab_key}, {"BS", backspace_key}, {"Del", delete_key},
      {"Ins", insert_key},      {"Up", up_key},        {"Down", down_key},
      {"Left", left_key},       {"Right", right_key},  {"Home", home_key},
      {"End", end_key},         {"PgUp", page_up_key}, {"PgDn", page_down_key},
      {"C-E", ctrl_e_key},      {"A-C", alt_c_key},    {"A-D", alt_d_key},
      {"A-F3", alt_f3_key},     {"Pause", long_pause}, {"lt", Key{'<'}},
  };
  if (const auto known = names.find(name); known != names.end()) return known->second;
  // For "F10" the number is read from "10". A name with no number after the F throws from
  // `std::stoi`.
  if (name.starts_with('F')) return function_key(std::stoi(name.substr(1)));
  throw std::invalid_argument("no key is called <" + name + ">");
}

}  // namespace

std::vector<Key> keys_of(std::string_view script) {
  // Converted first, so that one byte is one character in the loop. A character outside the code
  // page throws here.
  const std::string text = to_code_page_exactly(script).value();
  std::vector<Key> keys;
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] != '<') {
      keys.push_back(Key{text[at]});
      continue;
    }
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) throw std::invalid_argument("a key name is not closed");
    keys.push_back(named_key(text.substr(at + 1, end - at - 1)));
    // Moves to the closing bracket, and the loop steps past it: in "<F1>A" that is from 0 to 3,
    // and the A at 4 is next.
    at = end;
  }
  return keys;
}

}  // namespace havrel::testing
