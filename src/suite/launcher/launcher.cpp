/*
 * Carries out the havrel command: it parses the arguments, then creates a data directory, loads a
 * CSV file or starts the menu. Launcher binds the options to its fields, and its run() checks the
 * data directory before it passes control to one of the three actions. The actions report trouble
 * by throwing; run_launcher catches that, writes the message and turns it into the exit status.
 * For an ASCII terminal, run_launcher calls itself with string streams and converts what they
 * collected.
 */
#include "suite/launcher/launcher.h"

#include <fcntl.h>
#include <unistd.h>
#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "platform/ascii_glyphs.h"
#include "platform/code_page.h"
#include "platform/program_error.h"
#include "runtime/error_report.h"
#include "runtime/text.h"
#include "runtime/write_access.h"
#include "suite/launcher/data_directory.h"
#include "suite/launcher/input_error.h"
#include "suite/launcher/sample_agency.h"

namespace havrel {
namespace {

/// The path as it has to be typed in a command.
std::string shell_word(const std::string& path) {
  // A path with none of these characters can stay without quotes.
  if (path.find_first_of(" \t\n!\"#$&'()*;<>?[\\]`{|}") == std::string::npos) return path;
  std::string word = "'";
  // A quote cannot stand inside single quotes, so the word is closed, an escaped quote added, and
  // the word opened again: it's becomes 'it'\''s'.
  for (const char c : path) word += c == '\'' ? R"('\'')" : std::string{c};
  return word + '\'';
}

/// Left to the library, either would be a "filesystem error", or the advice to run init there.
/// What cannot be looked at is left to the command, which names the fault.
void refuse_what_is_no_directory(const std::filesystem::path& data) {
  // The overloads that take an error code do not throw; the code itself is not looked at.
  std::error_code unknown;
  const std::filesystem::file_status target = std::filesystem::status(data, unknown);
  // status() follows the link and symlink_status() does not, so together they show a link whose
  // target is missing.
  if (std::filesystem::is_symlink(std::filesystem::symlink_status(data, unknown)) &&
      target.type() == std::filesystem::file_type::not_found) {
    throw BadValue(data.string() + " is a link to " +
                   std::filesystem::read_symlink(data, unknown).string() + ", which is not there");
  }
  // If the status could not be read, exists() is false and the path passes, as it does when there
  // is nothing there yet.
  if (std::filesystem::exists(target) && !std::filesystem::is_directory(target)) {
    throw BadValue(data.string() + " is not a directory");
  }
}

/// What other commands exit with when they are used wrongly.
constexpr int usage_error = 2;

constexpr const char* loaded_files_text = R"(Data files:
  CLIENT     clients                  KQMASTER   tasks
  JOB        jobs                     KQICK      job tickets
  EMPLOYEE   employees                KQSTCODE   status codes
  PRDEPT     departments              KQCTL      the control record
  BILLCAT    billing categories
  YWMASTER   estimates
Job Havrel's sample/ has a CSV file for each.)";

/// The parser's messages begin with a capital, as a message after "havrel: " does not.
std::string sentence_case(std::string text) {
  // The second letter has to be small, so that a message starting with a word in capitals, such as
  // "NAME is required", keeps it.
  if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) != 0 &&
      std::islower(static_cast<unsigned char>(text[1])) != 0) {
    text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  }
  return text;
}

/// One run of the command: what was asked for, and the doing of it.
class Launcher {
 public:
  // Starting from the default directory lets the help show it, and keeps it when --data is not
  // given. The surroundings are held by reference and have to outlive the launcher.
  explicit Launcher(const LauncherSurroundings& surroundings)
      : around_(surroundings), data_(surroundings.default_data_directory) {}

  int run(std::vector<std::string> arguments) {
    CLI::App app("Job Havrel follows an agency's jobs. Without a subcommand it opens the menu.",
                 "havrel");
    app.set_version_flag("--version", "Job Havrel " HAVREL_VERSION);
    add_data_option(app);
    app.add_option("--station", station_, "This work station: three letters or digits")
        ->type_name("CODE")
        ->capture_default_str()
        ->check([](const std::string& code) {
          // For CLI11, an empty text from a check means that the value is accepted; any other text
          // is the complaint.
          return code.size() == 3 && is_bare_name(code)
                     ? ""
                     : "a station code is three letters or digits";
        });
    // No subcommand at all is allowed, for the menu. CLI11 passes fallthrough on to a subcommand
    // when it is added, so this stands before them; it lets --station follow a subcommand's name.
    app.require_subcommand(0, 1)->fallthrough();

    CLI::App* init = app.add_subcommand("init", "Create the data directory");
    add_data_option(*init);
    init->add_flag("--sample", sample_, "Fill it with a made-up agency");
    CLI::App* load = app.add_subcommand("load", "Add or replace records from a CSV file");
    add_data_option(*load);
    load->add_option("NAME", file_name_, "The data file, one of those below")
        ->required()
        ->check([](const std::string& name) {
          // Caught here, a wrong name becomes a fault in the arguments, with the usage status and
          // the hint about --help, and no data file is touched.
          try {
            data_file_named(name);
            return std::string();
          } catch (const BadValue& unknown) {
            return std::string(unknown.what());
          }
        });
    load->add_option("FILE", csv_path_, "UTF-8, with the fields' names in the first row")
        ->required();
    load->footer(loaded_files_text);

    try {
      std::ranges::reverse(arguments);  // The parser takes them from the back.
      app.parse(arguments);
    } catch (const CLI::CallForHelp& help) {
      // In CLI11 the calls for help and version are parse errors as well, so they have to be
      // caught before ParseError, or they would end with the usage status.
      return app.exit(help, around_.out, around_.errors);
    } catch (const CLI::CallForAllHelp& help) {
      return app.exit(help, around_.out, around_.errors);
    } catch (const CLI::CallForVersion& version) {
      return app.exit(version, around_.out, around_.errors);
    } catch (const CLI::ParseError& error) {
      // A subcommand counts as parsed even if its own arguments were at fault, so the hint can
      // name it.
      const std::string command = load->parsed()   ? "havrel load"
                                  : init->parsed() ? "havrel init"
                                                   : "havrel";
      around_.errors << "havrel: " << sentence_case(error.what()) << "\nTry '" << command
                     << " --help' for more information.\n";
      return usage_error;
    }

    // The default is empty when the environment gives no absolute path to build it on.
    if (data_.empty()) throw BadValue("name the data directory with --data");
    refuse_what_is_no_directory(data_);
    if (init->parsed()) {
      create_directory();
    } else if (load->parsed()) {
      load_records();
    } else {
      open_menu();
    }
    return EXIT_SUCCESS;
  }

 private:
  void create_directory() const {
    const DataDirectory directory(data_, around_.clock);
    // Asked before anything is written, so that a second init leaves existing data as they are.
    if (directory.has_data_files()) {
      throw BadValue(data_ + " already has data files; nothing was changed");
    }
    refuse_what_cannot_be_made();
    if (sample_) {
      // The sample records are prepared as an argument, before create() starts, so a failure there
      // leaves no half-made directory.
      directory.create(
          sample_settings(),
          sample_records(around_.process.home_directory() / "sample", around_.clock.now()));
    } else {
      directory.create({}, {});
    }
    around_.out << "Created " << (sample_ ? "the sample agency" : "empty data files") << " in "
                << data_ << "\nThe settings are in " << directory.settings_path().string() << '\n';
  }

  void load_records() const {
    const DataDirectory directory = existing_directory();
    // The check expects a directory ending in a slash, which the empty path appends. It runs
    // before the CSV file is read, so a user without access learns of that first.
    if (!may_write_data_files(std::filesystem::absolute(data_) / "")) {
      throw BadValue(data_ + ": " + std::string(no_write_access));
    }
    const FileDefinition& file = data_file_named(file_name_);
    // The whole CSV file is read before load() opens the data files, so a malformed row stops the
    // command with nothing stored.
    const RecordImport records(file, read_csv_table(csv_path_));
    const RecordImport::Counts counts = directory.load({&records, 1});
    around_.out << file.name << ": " << counts.added << " added, " << counts.replaced
                << " replaced\n";
  }

  /// Left to the library, it would be a "filesystem error", or SQLite's "readonly database".
  void refuse_what_cannot_be_made() const {
    std::filesystem::path place = std::filesystem::absolute(data_);
    std::error_code unknown;
    // Climbs to the nearest directory that exists, as that is where the first new one would be
    // made. For /srv/a/b with only /srv there, it stops at /srv; the root has no relative path and
    // ends the loop in any case.
    while (!std::filesystem::exists(place, unknown) && place.has_relative_path()) {
      place = place.parent_path();
    }
    if (faccessat(AT_FDCWD, place.c_str(), W_OK, AT_EACCESS) == 0) return;
    // If the climb did not move, the data directory itself exists and is the one that refuses;
    // otherwise the message names the directory above it.
    throw BadValue(place == std::filesystem::absolute(data_)
                       ? data_ + ": you have no write access to the data directory"
                       : place.string() +
                             ": you have no write access to make the data directory in it");
  }

  void add_data_option(CLI::App& command) {
    // The main command and both subcommands bind this option to the same field, so it can stand
    // before or after the subcommand's name.
    command.add_option("--data", data_, "The data directory")
        ->type_name("DIR")
        ->capture_default_str()
        ->check(
            [](const std::string& path) { return path.empty() ? "a path cannot be empty" : ""; });
  }

  void open_menu() const {
    // Codes typed in small letters mean the same station: "ab1" starts as "AB1".
    const HandoverBlock block = existing_directory().first_handover(upper_case(station_));
    around_.process.start_program(block.caller_program, format_handover_block(block));
  }

  DataDirectory existing_directory() const {
    DataDirectory directory(data_, around_.clock);
    if (!directory.has_data_files()) {
      // The advice has to work when it is copied, so a directory other than the default is
      // repeated in it, quoted where the shell needs that: havrel --data 'my data' init.
      const std::string option =
          data_ == around_.default_data_directory ? "" : " --data " + shell_word(data_);
      throw BadValue("there are no data files in " + data_ + "\nCreate them with: havrel" + option +
                     " init\nAdd --sample for a made-up agency to try things on.");
    }
    return directory;
  }

  // Holds the streams, the clock and the process starter, all owned by the caller.
  const LauncherSurroundings& around_;
  std::string data_;
  std::string station_ = "001";
  bool sample_ = false;
  std::string file_name_;
  std::string csv_path_;
};

/// The system's own words where there are any, as the explanations are about the data files.
std::string describe(const ProgramError& error) {
  const std::string_view detail = error.what();
  return (error.file_name.empty() ? "" : error.file_name + ": ") +
         std::string(detail.empty() ? explanation_of(error.number) : detail) + " (error " +
         std::to_string(static_cast<int>(error.number)) + ')';
}

/// Each character beyond ASCII as a screen in ASCII shows it: the nearest letter, or "?".
std::string in_ascii(std::string_view utf8) {
  std::string text = to_code_page(utf8);
  for (char& c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // The line feed is the one control character kept, since messages can have several lines.
    if ((byte < ' ' && c != '\n') || byte >= 0x7F) c = ascii_glyph_of(c).ascii;
  }
  return text;
}

}  // namespace

std::filesystem::path default_data_directory(const char* xdg_data_home, const char* home) {
  // A variable that is unset, empty or relative is passed over. With "data" for XDG_DATA_HOME and
  // "/home/me" for HOME, the result is /home/me/.local/share/havrel.
  const auto is_absolute = [](const char* path) { return path != nullptr && path[0] == '/'; };
  if (is_absolute(xdg_data_home)) return std::filesystem::path(xdg_data_home) / "havrel";
  if (is_absolute(home)) return std::filesystem::path(home) / ".local/share/havrel";
  return {};
}

int run_launcher(std::vector<std::string> arguments, const LauncherSurroundings& surroundings) {
  if (surroundings.ascii_only) {
    // Nothing is written before the menu starts, so nothing is kept back from it.
    std::ostringstream out;
    std::ostringstream errors;
    // The inner call leaves ascii_only at its default and writes UTF-8 into the two streams. It
    // handles its own exceptions, so the texts below are written after a failure too.
    const int status =
        run_launcher(std::move(arguments), {surroundings.process, surroundings.clock, out, errors,
                                            surroundings.default_data_directory});
    surroundings.out << in_ascii(out.str());
    surroundings.errors << in_ascii(errors.str());
    return status;
  }
  try {
    // Caught apart from the others, a ProgramError can be shown with its file name and error
    // number.
    return Launcher(surroundings).run(std::move(arguments));
  } catch (const ProgramError& error) {
    surroundings.errors << "havrel: " << describe(error) << '\n';
  } catch (const std::exception& error) {
    surroundings.errors << "havrel: " << error.what() << '\n';
  }
  // Reached only after an exception. A fault in the arguments has already returned usage_error
  // from run().
  return EXIT_FAILURE;
}

}  // namespace havrel
