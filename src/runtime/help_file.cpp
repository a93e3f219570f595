/*
 * Reads a help file line by line into topics, and finds them again by name. A heading in brackets
 * sets the topics in hand, and the lines after it go to each of them until the next heading; lines
 * before the first heading are dropped.
 */
#include "runtime/help_file.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/code_page.h"
#include "runtime/text.h"

namespace havrel {
namespace {

/// The line in the code page, without what editors leave unseen in a file.
std::string cleaned(std::string line) {
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  // Left in place, the mark would keep a first line such as "[program]" from being seen as a
  // heading.
  if (line.starts_with(byte_order_mark)) line.erase(0, byte_order_mark.size());
  std::ranges::replace_if(
      line, [](char c) { return c == '\t' || c == '\r'; }, ' ');
  return to_code_page(trim_trailing_blanks(line));
}

// A later hint replaces an earlier one. Blank lines ahead of the text are dropped.
void add_line(HelpTopic& topic, std::string_view line) {
  constexpr std::string_view hint_label = "hint:";
  if (line.starts_with(hint_label)) {
    topic.hint = trim_blanks(line.substr(hint_label.size()));
  } else if (!line.empty() || !topic.text.empty()) {
    topic.text.emplace_back(line);
  }
}

}  // namespace

HelpFile::HelpFile(const std::filesystem::path& path) {
  std::ifstream file(path);
  // Pointers into a std::map stay valid while further topics are added.
  std::vector<HelpTopic*> topics_in_hand;
  for (std::string raw; std::getline(file, raw);) {
    const std::string line = cleaned(raw);
    if (line.starts_with('#')) continue;
    if (line.starts_with('[') && line.ends_with(']')) {
      topics_in_hand.clear();
      std::istringstream names(line.substr(1, line.size() - 2));
      for (std::string name; names >> name;) topics_in_hand.push_back(&topics_[name]);
    } else {
      for (HelpTopic* topic : topics_in_hand) add_line(*topic, line);
    }
  }
  // Trailing blank lines can go only now, as a repeated heading adds to its earlier topic.
  for (auto& [name, topic] : topics_) {
    while (!topic.text.empty() && topic.text.back().empty()) topic.text.pop_back();
  }
}

const HelpTopic& HelpFile::about_program() const { return about_field({.name = "program"}); }

const HelpTopic& HelpFile::about_field(const Field& field) const {
  // Static, so that the reference returned outlives the call.
  static const HelpTopic nothing;
  const auto found = topics_.find(field.name);
  return found == topics_.end() ? nothing : found->second;
}

}  // namespace havrel
