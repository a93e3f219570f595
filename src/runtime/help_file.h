#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "runtime/record.h"

namespace havrel {

/// What a help file says about the program or one of its fields, in the code page.
struct HelpTopic {
  /// One line, shown while the field is keyed.
  std::string hint;
  /// The lines of the help window, as the file has them.
  std::vector<std::string> text;
};

/// A program's .HLP file: plain UTF-8 text that anyone can edit.
///
///     # A line that starts with "#" is a comment.
///     [program]
///     The page about the program.
///
///     [client_code]
///     hint: The one line shown while the field is keyed.
///     The field's help text.
///
///     [due_month due_day due_year]
///     One topic can serve several fields.
///
/// A topic is named for the record field. The name of a repeated field serves all its repeats.
class HelpFile {
 public:
  /// Without any texts.
  HelpFile() = default;

  /// A file that is missing or cannot be read has no texts; no contents are an error.
  explicit HelpFile(const std::filesystem::path& path);

  /// An empty topic where the file has none.
  const HelpTopic& about_program() const;
  const HelpTopic& about_field(const Field& field) const;

 private:
  std::map<std::string, HelpTopic, std::less<>> topics_;
};

}  // namespace havrel
