/*
 * Reads the settings file into a Settings and writes one out as commented TOML. Both directions go
 * through one table, which ties each key to a small value type holding a reference to the member
 * it sets; `read` fills that member and `text` gives it back as TOML. A new setting therefore
 * needs one entry there to be both read and written. Value types report faults as BadValue, and
 * `read_settings` adds the path and line to make an InputError.
 */
#include "suite/launcher/settings.h"

#include <toml++/toml.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/code_page.h"
#include "suite/launcher/input_error.h"
#include "suite/launcher/stored_value.h"
#include "suite/launcher/text_files.h"

namespace havrel {
namespace {

/// By colour number. Only the first eight can be backgrounds.
constexpr auto colour_names = std::to_array<std::string_view>(
    {"black", "blue", "green", "cyan", "red", "magenta", "brown", "grey", "dark grey", "light blue",
     "light green", "light cyan", "light red", "light magenta", "yellow", "white"});
constexpr int background_colours = 8;

// The type is tested first because `as_string` gives null for a node of another type.
std::string string_in(const toml::node& node) {
  if (!node.is_string()) throw BadValue("the value must be a text in quotes");
  return node.as_string()->get();
}

// The formatter does the escaping, so quotes, backslashes and control characters in the value can
// be read back. Characters outside ASCII stay as they are.
std::string in_quotes(const std::string& utf8) {
  std::ostringstream text;
  text << toml::toml_formatter(toml::value(utf8), toml::format_flags::allow_unicode_strings);
  return text.str();
}

// For values kept in the code page; those kept in UTF-8 go straight to `in_quotes`.
std::string bytes_in_quotes(std::string_view bytes) {
  std::string utf8;
  append_as_utf8(utf8, bytes);
  return in_quotes(utf8);
}

// The number is the place in `colour_names`: "black" is 0, "cyan" 3 and "white" 15. The name must
// match exactly, small letters included.
int colour_number(std::string_view name) {
  const auto* found = std::ranges::find(colour_names, name);
  if (found == colour_names.end()) throw BadValue(in_quotes(std::string(name)) + " is no colour");
  return static_cast<int>(found - colour_names.begin());
}

// The kinds of value. Each reads itself from the file, and gives its text there.

struct Text {
  std::string& value;
  std::size_t width;
  void read(const toml::node& node) const { value = stored_text(string_in(node), width); }
  std::string text() const { return bytes_in_quotes(value); }
};

// Unlike Text it has no width and lets control characters through, since form feeds and escape
// sequences are made of them.
struct PrinterBytes {
  std::string& value;
  void read(const toml::node& node) const { value = stored_bytes(string_in(node)); }
  std::string text() const { return bytes_in_quotes(value); }
};

// Stays in UTF-8 and is not converted to the code page. A zero byte would end the text early
// wherever it is passed on as a C string.
struct SystemText {
  std::string& value;
  void read(const toml::node& node) const {
    value = string_in(node);
    if (value.find('\0') != std::string::npos) throw BadValue("the value holds a zero byte");
  }
  std::string text() const { return in_quotes(value); }
};

// `when_on` is what the member holds while the file says true. For `hints` it is false, because
// the member is `hints_off`: `hints = true` stores false there, and `text` turns that back into
// "true".
struct Switch {
  bool& value;
  bool when_on = true;
  void read(const toml::node& node) const {
    if (!node.is_boolean()) throw BadValue("the value must be true or false");
    value = node.as_boolean()->get() == when_on;
  }
  std::string text() const { return value == when_on ? "true" : "false"; }
};

/// Off declares the estimate file absent too, as a suite without the module has none.
struct ModuleSwitch {
  EstimatingModule& value;
  void read(const toml::node& node) const {
    bool installed = false;
    // Borrows Switch for its check and its message, with a local bool as the target.
    Switch{installed}.read(node);
    value = installed ? EstimatingModule::installed : EstimatingModule::absent;
  }
  std::string text() const { return value == EstimatingModule::installed ? "true" : "false"; }
};

struct Order {
  static constexpr std::string_view day_first = "day-first";
  static constexpr std::string_view month_first = "month-first";

  DateOrder& value;
  void read(const toml::node& node) const {
    const std::string order = string_in(node);
    if (order != day_first && order != month_first) {
      throw BadValue(R"(the value must be "month-first" or "day-first")");
    }
    value = order == day_first ? DateOrder::day_first : DateOrder::month_first;
  }
  std::string text() const {
    return bytes_in_quotes(value == DateOrder::day_first ? day_first : month_first);
  }
};

struct Colour {
  int& value;
  void read(const toml::node& node) const { value = colour_number(string_in(node)); }
  std::string text() const { return bytes_in_quotes(colour_names.at(value)); }
};

// "white on blue" is split at " on " into 15 and 1. "blue on white" is refused, as 15 is not below
// `background_colours`.
struct ColourPair {
  static constexpr std::string_view on = " on ";

  Colours& value;
  void read(const toml::node& node) const {
    const std::string pair = string_in(node);
    const std::size_t middle = pair.find(on);
    if (middle == std::string::npos) throw BadValue(R"(the value must be like "white on blue")");
    const std::string background = pair.substr(middle + on.size());
    value = {colour_number(pair.substr(0, middle)), colour_number(background)};
    if (value.background >= background_colours) {
      throw BadValue(in_quotes(background) + " cannot be a background");
    }
  }
  std::string text() const {
    return in_quotes(std::string(colour_names.at(value.foreground))
                         .append(on)
                         .append(colour_names.at(value.background)));
  }
};

// The value refers to a member of some Settings, so a Setting must not outlive that object.
struct Setting {
  std::string_view key;
  std::variant<Text, PrinterBytes, SystemText, Switch, ModuleSwitch, Order, Colour, ColourPair>
      value;
  /// Empty where that of the setting before covers this one too.
  std::string_view comment{};
};

// The order here is the order in the written file. Entries without a comment have to stay right
// behind the one whose comment covers them. The result points into `settings`, which must stay in
// place while the table is used.
std::vector<Setting> table_of(Settings& settings) {
  SuiteOptions& options = settings.options;
  return {
      {"company_name", Text{options.company_name, 30},
       "# Centred at the top of every report page; up to 30 characters."},
      {"heading_code", Text{options.heading_code, 2},
       "# Up to 2 characters, at the left of a report's second heading line."},
      {"date_order", Order{options.date_order},
       R"(# How dates are shown and typed: "month-first" or "day-first".)"},
      {"estimating", ModuleSwitch{options.estimating},
       "# Whether a new job ticket takes its due date and budget from the job's estimate."},
      {"hints", Switch{options.hints_off, false},
       "# Whether a form shows a hint for the field that is being typed."},
      {"printer", SystemText{settings.printer},
       "# A device or pipe to print on, such as \"/dev/usb/lp0\". If empty, each printout is a\n"
       "# new file in printed/, beside this file."},
      {"print_command", SystemText{settings.print_command},
       "# Run on each such file, without a shell. This one prints each report page on one sheet "
       "of\n"
       "# A4 or Letter, in landscape:\n"
       "# print_command = \"lp -o landscape -o cpi=13 -o lpi=8 -o page-left=36 -o page-right=18 "
       "-o page-top=18 -o page-bottom=18\""},
      {"printer_eject", PrinterBytes{settings.printer_eject},
       "# Sent to the printer between pages, at the top of each page and at the end of a report.\n"
       R"(# Write a form feed as \f and Escape as \u001B.)"},
      {"printer_page_start", PrinterBytes{settings.printer_page_start}},
      {"printer_report_end", PrinterBytes{settings.printer_report_end}},
      {"header_colours", ColourPair{options.header.text},
       "# Colours: black, blue, green, cyan, red, magenta, brown, grey; and, not as backgrounds,\n"
       "# dark grey, light blue, light green, light cyan, light red, light magenta, yellow, "
       "white."},
      {"header_border_colour", Colour{options.header.border}},
      {"normal_colours", ColourPair{options.normal}},
      {"highlight_colours", ColourPair{options.highlight}},
      {"window_colours", ColourPair{options.window}},
      {"prompt_colours", ColourPair{options.prompt}},
      {"message_colours", ColourPair{options.message}},
  };
}

// Gives a syntax error the same form as a bad value. A key that is given twice also ends here,
// since TOML forbids it. A file that cannot be read throws from `read_text_file` and passes
// through unchanged.
toml::table parse_file(const std::filesystem::path& path) {
  try {
    return toml::parse(read_text_file(path));
  } catch (const toml::parse_error& error) {
    throw InputError(path, error.source().begin.line, std::string(error.description()));
  }
}

}  // namespace

Settings read_settings(const std::filesystem::path& path) {
  Settings settings;
  const std::vector<Setting> table = table_of(settings);
  const toml::table file = parse_file(path);
  // Goes through what the file has, not through the table: this finds unknown keys and leaves the
  // settings that are absent at their initial values. toml++ keeps a table sorted by key, so of
  // several faults the one reported need not be the topmost.
  for (const auto& entry : file) {
    const toml::key& key = entry.first;
    try {
      const auto setting = std::ranges::find(table, key.str(), &Setting::key);
      if (setting == table.end()) throw BadValue("there is no such setting");
      // The value type in the variant decides what it accepts, and `read` writes through its
      // reference into `settings`.
      std::visit([&](const auto& value) { value.read(entry.second); }, setting->value);
    } catch (const BadValue& fault) {
      throw InputError(path, key.source().begin.line,
                       glyphs_as_utf8(to_code_page(key.str())) + ": " + fault.what());
    }
  }
  return settings;
}

// Takes a copy because `table_of` needs members it could change, though only `text` is called on
// them here.
std::string settings_file_text(Settings settings) {
  std::string text = "# Job Havrel's settings. A change holds from the next start of havrel.\n";
  for (const Setting& setting : table_of(settings)) {
    // The blank line comes with the comment, so settings that share one stand together as a block.
    if (!setting.comment.empty()) text.append("\n").append(setting.comment).append("\n");
    text.append(setting.key).append(" = ");
    text += std::visit([](const auto& value) { return value.text(); }, setting.value) + '\n';
  }
  return text;
}

}  // namespace havrel
