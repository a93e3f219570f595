/*
 * Tests the pick list on a source kept in memory. `pick` queues the keys, opens the list on the
 * field's text and returns the chosen code, or "nothing" when none was chosen. The list asks its
 * source for one entry at a time, and the source counts these reads, so a test can tell how much
 * was fetched. The text of the field decides where the list opens; keys then move the highlight or
 * search by what is typed.
 */
#include "runtime/pick_list.h"

#include <set>

#include "runtime/text.h"
#include "support/console_fixture.h"

namespace havrel::testing {
namespace {

using ::testing::HasSubstr;

// A pick source over a sorted set. Its four lookups all end in `at`, so each counts as one read,
// also when it finds nothing.
class Codes final : public PickSource {
 public:
  std::set<std::string, std::less<>> codes;
  int reads = 0;

  std::optional<PickEntry> first_from(std::string_view code) override {
    return at(codes.lower_bound(code));
  }
  std::optional<PickEntry> after(std::string_view code) override {
    return at(codes.upper_bound(code));
  }
  std::optional<PickEntry> before(std::string_view code) override {
    // The entry ahead of the first code not below `code` is the last one below it, whether or not
    // `code` itself is on file.
    return ahead_of(codes.lower_bound(code));
  }
  std::optional<PickEntry> last() override { return ahead_of(codes.end()); }

 private:
  using Place = std::set<std::string>::const_iterator;

  std::optional<PickEntry> at(Place place) {
    ++reads;
    if (place == codes.end()) return std::nullopt;
    return PickEntry{*place, "Name " + *place};
  }
  std::optional<PickEntry> ahead_of(Place place) {
    // The first place has nothing ahead of it, so the end stands in and `at` answers with nothing.
    // An empty set comes here too, as its begin is its end.
    return at(place == codes.begin() ? codes.end() : std::prev(place));
  }
};

class PickList : public ConsoleFixture {
 protected:
  PickList() {
    // Gives 43 codes in the order "0001" to "0040", "3M  ", "ACME", "BOLT". They are four wide
    // like the field, so "3M" carries two blanks.
    for (int n = 1; n <= 40; ++n) clients.codes.insert(right_aligned(std::to_string(n), 4, '0'));
    clients.codes.insert({"3M  ", "ACME", "BOLT"});
  }

  std::string pick(std::string_view edit_text, std::string_view script) {
    terminal.type(script);
    return rtm_show_pick_list(console, {source, field, edit_text, window, highlight})
        .value_or("nothing");
  }

  Codes clients;
  PickSource* source = &clients;
  FormField field{.record_field = {"client", 0, 4}, .row = 4, .column = 24, .zero_fill = true};
};

TEST_F(PickList, TakesTheEntryThatIsHighlighted) {
  // A page is ten entries: from 0012, <Down> and <PgDn> give 0023. From BOLT, the 43rd, <PgUp> and
  // <Down> give the 34th. Text already in the field is filled with zeros, "12" to "0012", and text
  // past all codes opens at the last. Moving the highlight ends a search, so the b after <Down>
  // starts a new one; "25B" would have stopped at "3M  ".
  const std::vector<std::tuple<std::string, std::string, std::string>> cases{
      {"    ", "", "0001"},
      {"12", "", "0012"},
      {"ac", "", "ACME"},
      {"ZZ", "", "BOLT"},
      {"", "<Up><PgUp><Down>", "0002"},
      {"12", "<Up><Up>", "0010"},
      {"12", "<Down><PgDn>", "0023"},
      {"12", "<PgUp>", "0002"},
      {"12", "<PgUp><PgUp>", "0001"},
      {"12", "<Home>", "0001"},
      {"", "<End><Down><PgDn><Up>", "ACME"},
      {"", "<End><PgUp><Down>", "0034"},
      {"", "0025", "0025"},
      {"", "0025<BS>", "0020"},
      {"", "3m", "3M  "},
      {"", "25<Down>b", "BOLT"},
  };
  for (const auto& [edit_text, keys, code] : cases) {
    EXPECT_EQ(pick(edit_text, keys + "<Enter>"), code) << edit_text << keys;
    EXPECT_EQ(trim_blanks(highlighted()), trim_blanks(code + "  Name " + code));
  }
}

TEST_F(PickList, JumpsToTheFirstCodeThatBeginsWithWhatIsTypedAsTheCodesAreShown) {
  clients.codes = {"0012", "0108", "1044", "1081", "1100"};
  // Typed keys are not filled with zeros: "108" finds 1081, not 0108. When no code begins with
  // them, as with "12", the highlight goes to the next code above, or to the last if there is
  // none.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"1", "1044"},  {"108", "1081"}, {"01", "0108"},           {"0012", "0012"},
      {"12", "1100"}, {"2", "1100"},   {"108<BS><BS>1", "1100"},
  };
  for (const auto& [keys, code] : cases) {
    EXPECT_EQ(pick("", keys + "<Enter>"), code) << keys;
  }
}

TEST_F(PickList, ReadsOnlyWhatItShowsAndLeavesNoTrace) {
  const CellGrid before = console.grid();
  EXPECT_EQ(pick("12", "<Esc>"), "nothing");
  EXPECT_THAT(terminal.row(6), HasSubstr("0012  Name 0012"));
  EXPECT_THAT(terminal.row(15), HasSubstr("0021  Name 0021"));
  // Rows 6 to 15 show ten entries, and each cost one read, with none spent on looking further.
  EXPECT_EQ(clients.reads, 10);
  EXPECT_TRUE(console.grid() == before);
}

TEST_F(PickList, AShortListIsShownWhole) {
  clients.codes = {"ACME", "BOLT"};
  // The list opens at BOLT, the last entry, yet ACME above it is shown too, since there is room
  // for both.
  EXPECT_EQ(pick("B", "<PgDn><Down><Enter>"), "BOLT");
  EXPECT_THAT(terminal.row(6), HasSubstr("ACME"));
}

TEST_F(PickList, SaysWhenThereIsNothingToPick) {
  clients.codes.clear();
  EXPECT_EQ(pick("", "<Enter>"), "nothing");
  EXPECT_THAT(terminal.text(), HasSubstr("There is nothing on file to pick from."));
  // A field without a source is told apart from a source without entries by its own message.
  source = nullptr;
  EXPECT_EQ(pick("", "<Enter>"), "nothing");
  EXPECT_THAT(terminal.text(), HasSubstr("There is no pick list for this field."));
}

}  // namespace
}  // namespace havrel::testing
