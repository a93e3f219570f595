/*
 * Checks the packages that make asks for against the files that the build reads.
 * packages_used_to_build() gets the files from ninja and their owners from dpkg-query, while
 * PackageRequest runs the install script with fake system tools and collects the names it asks
 * for. The tests compare the two sets. The first side needs a finished build; the second installs
 * nothing.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/temporary_directory.h"
#include "system/child_process.h"

namespace havrel::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::IsSubsetOf;
using ::testing::StartsWith;

std::vector<std::string> words_of(const std::string& text) {
  std::istringstream words(text);
  return {std::istream_iterator<std::string>(words), std::istream_iterator<std::string>()};
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) lines.push_back(line);
  return lines;
}

/// The Debian packages that hold the files of the machine that the build of `target` reads: the
/// headers that its objects include, the libraries that it links, the data that it generates code
/// from, and the tools that do it.
std::set<std::string> packages_used_to_build(const std::string& target) {
  const std::string build = HAVREL_BUILD_DIR;
  // Put in by hand, as the tools that run the build need not appear among its inputs.
  std::set<std::string> files{"/usr/bin/g++", "/usr/bin/cmake", "/usr/bin/ninja",
                              "/usr/bin/pkg-config"};
  // `-t deps` prints the headers that ninja recorded when it compiled an object, so the target
  // must have been built before.
  Command deps{"/usr/bin/ninja", "-C", build, "-t", "deps"};
  for (const std::string& input :
       lines_of(output_of({"/usr/bin/ninja", "-C", build, "-t", "inputs", target}))) {
    if (input.ends_with(".o")) deps.push_back(input);
    if (input.starts_with("/usr/")) files.insert(input);
  }
  for (const std::string& word : words_of(output_of(deps))) {
    if (word.starts_with("/usr/")) files.insert(word);
  }
  // dpkg-query reports failure if a path belongs to no package, so only its output is used here
  // and not its exit status.
  Command owners{"/usr/bin/dpkg-query", "--search"};
  owners.insert(owners.end(), files.begin(), files.end());
  std::set<std::string> packages;
  // "libc6-dev:amd64, libc6:amd64: /usr/include/stdio.h"
  for (const std::string& line : lines_of(run_command(owners).output)) {
    // For the line above, the text before ": " is "libc6-dev:amd64, libc6:amd64", as the colons
    // inside it have no blank after them. Splitting that at the comma and cutting each name at its
    // colon gives libc6-dev and libc6.
    std::istringstream names(line.substr(0, line.find(": ")));
    for (std::string name; std::getline(names >> std::ws, name, ',');) {
      packages.insert(name.substr(0, name.find(':')));
    }
  }
  return packages;
}

/// What `make TARGET` asks apt-get to install on a machine that has none of its packages, and
/// what it says before, as a user who is not root.
class PackageRequest {
 public:
  // A dry run of make yields the install command, which then really runs in a copy of the script
  // and its lists, with the fake tools first on the PATH. `said` gets its output, and `packages`
  // the names from the last line.
  explicit PackageRequest(const std::string& make_target) {
    const std::string source = HAVREL_SOURCE_DIR;
    std::string install;
    for (const std::string& line :
         lines_of(output_of({"/usr/bin/make", "-n", "--no-print-directory", "-C", source,
                             make_target, "BUILD=" + fake_.path().string()}))) {
      if (line.starts_with("scripts/install-packages ")) install = line;
    }
    EXPECT_FALSE(install.empty()) << "make " << make_target << " installs nothing";

    const fs::path bin = fake_.path() / "bin";
    fs::create_directory(bin);
    // Answers each query with failure, as for a package that is not installed.
    write_file(bin / "dpkg-query", "#!/bin/sh\nexit 1\n");
    // Prints its arguments instead of installing, which puts the request itself into the output.
    write_file(bin / "apt-get", "#!/bin/sh\necho apt-get \"$@\"\n");
    write_file(bin / "sudo", "#!/bin/sh\nexec \"$@\"\n");
    // A copy, which the user can read wherever the source is.
    const fs::path copy = fake_.path() / "source";
    fs::create_directories(copy / "scripts");
    fs::copy(source + "/scripts/install-packages", copy / "scripts");
    for (const fs::directory_entry& file : fs::directory_iterator(source)) {
      if (file.path().filename().string().starts_with("packages")) fs::copy(file, copy);
    }
    for (const fs::directory_entry& made : fs::recursive_directory_iterator(fake_.path())) {
      fs::permissions(made, fs::perms::all);
    }
    // The recursive walk leaves out the directory it starts from, and without access to that
    // another user could reach nothing inside.
    fs::permissions(fake_.path(), fs::perms::all);
    Command as_user{
        "/bin/sh", "-c",
        "cd '" + copy.string() + "' && PATH='" + bin.string() + ":/usr/bin:/bin' " + install};
    // Root needs no sudo, so the script has to run as another user to show what it says about it.
    if (geteuid() == 0) {
      as_user.insert(as_user.begin(), {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup",
                                       "--clear-groups", "--"});
    }
    said = lines_of(output_of(as_user));
    if (!said.empty()) {
      const std::vector<std::string> words = words_of(said.back());
      // The search stops at the flag, so the flag goes in with the names and is erased afterwards:
      // "--no-install-recommends cmake g++" leaves cmake and g++. If the line lacks the flag, the
      // set stays empty.
      packages.insert(std::find(words.begin(), words.end(), "--no-install-recommends"),
                      words.end());
      packages.erase("--no-install-recommends");
    }
  }

  std::vector<std::string> said;
  std::set<std::string> packages;

 private:
  TemporaryDirectory fake_;
};

TEST(Packages, MakeRunAsksOnlyForWhatBuildsAndRunsTheProgramsAndSaysThatSudoMayAskFirst) {
  const PackageRequest run("run");
  ASSERT_EQ(run.said.size(), 3U);
  EXPECT_THAT(run.said[0], StartsWith("Installing g++ "));
  EXPECT_THAT(run.said[0], ::testing::EndsWith(" with sudo, which may ask for your password."));
  EXPECT_EQ(run.said[1], "apt-get update -qq");
  // A subset is enough, as a package can also come in as a dependency of one that is asked for.
  EXPECT_THAT(run.packages, IsSubsetOf(packages_used_to_build("programs")));
  EXPECT_THAT(run.packages, ::testing::Contains("libsqlite3-dev"));
}

TEST(Packages, MakeTestAsksForAllThatBuildsTheTestsToo) {
  const PackageRequest run("run");
  const PackageRequest test("test");
  std::set<std::string> only_for_tests;
  const std::set<std::string> for_programs = packages_used_to_build("programs");
  for (const std::string& package : packages_used_to_build("all")) {
    if (!for_programs.contains(package)) only_for_tests.insert(package);
  }
  EXPECT_THAT(only_for_tests, ::testing::Contains("libgtest-dev"));
  EXPECT_THAT(only_for_tests, IsSubsetOf(test.packages));
  EXPECT_THAT(run.packages, IsSubsetOf(test.packages));
  for (const char* tool : {"clang-format", "clang-tidy", "xvfb", "xterm", "xdotool", "sqlite3"}) {
    EXPECT_TRUE(test.packages.contains(tool) && !run.packages.contains(tool)) << tool;
  }
}

}  // namespace
}  // namespace havrel::testing
