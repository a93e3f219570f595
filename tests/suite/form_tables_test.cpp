/*
 * Checks the tables behind the entry forms against two other sources: the rules drawn in the
 * forms' pictures, and the way the loader stores the same value. Both tests walk through
 * all_forms, so a form has to be in that list to be checked, and both name the form in a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "maintenance/control_program.h"
#include "maintenance/status_code_program.h"
#include "maintenance/ticket_form.h"
#include "runtime/field_checks.h"
#include "runtime/text.h"
#include "suite/launcher/input_error.h"
#include "suite/launcher/stored_value.h"
#include "suite/menu/menu_entries.h"
#include "suite/options/options_form.h"
#include "tasks/task_form.h"

namespace havrel::testing {
namespace {

struct NamedForm {
  std::string name;
  FormDefinition definition;
};

std::vector<NamedForm> all_forms() {
  std::vector<NamedForm> forms{{"tasks", task_form()},
                               {"tickets", ticket_form()},
                               {"control record", control_form()},
                               {"status codes", status_code_form()}};
  for (const MenuEntry& entry : menu_entries) {
    // The options forms come from the menu's own entries, so a new report that starts through its
    // options is checked without a change here.
    if (entry.start_mode != StartMode::through_options) continue;
    forms.push_back({"options of " + std::string(entry.program),
                     lay_out_options(report_options_of(entry.program), {}).definition});
  }
  return forms;
}

struct Place {
  int page = 0;
  int row = 0;
  int column = 0;
  int width = 0;

  // The default comparison takes the members in the order they are declared, so sorting puts
  // places in order of page, row and column. Moving a member changes that order.
  friend auto operator<=>(const Place&, const Place&) = default;
  friend std::ostream& operator<<(std::ostream& out, const Place& place) {
    return out << "page " << place.page << " row " << place.row << " column " << place.column
               << " width " << place.width;
  }
};

TEST(FormTables, PutEachFieldOnARuleOfItsLengthAndAFieldOnEveryRule) {
  for (const auto& [name, definition] : all_forms()) {
    std::vector<Place> rules;
    for (int page = 0; page < std::ssize(definition.pages); ++page) {
      int row = first_picture_row;
      for (const PictureLine& line : definition.pages[page]) {
        for (const Rule& rule : rules_of(line.text)) {
          rules.push_back({page, row, rule.column, rule.width});
        }
        // Lines without a rule count too, because a field's row is its line's place in the
        // picture.
        ++row;
      }
    }
    const Form form(definition, DateOrder::month_first, {});
    std::vector<Place> fields;
    for (int field = 1; field <= form.field_count(); ++field) {
      fields.push_back(
          {form[field].page, form[field].row, form[field].column, form[field].length()});
    }
    std::ranges::sort(rules);
    std::ranges::sort(fields);
    // Equal sorted lists mean a match of one to one: a field without a rule, a rule without a
    // field, two fields on one rule or a wrong length would make them differ.
    EXPECT_EQ(fields, rules) << name;
  }
}

TEST(FormTables, StoreWhatIsKeyedAsLoadingFromAFileStoresIt) {
  const std::string_view values[] = {"7", "42", "123", "ab", "Ab1", "12ab", "0", "a b"};
  for (const auto& [name, definition] : all_forms()) {
    Form form(definition, DateOrder::month_first, {});
    Record record(2400);
    form.bind(record);
    for (int field = 1; field <= form.field_count(); ++field) {
      const FormField& keyed = form[field];
      if (!is_enterable(keyed.entry_type)) continue;
      int compared = 0;
      for (const std::string_view value : values) {
        const std::optional<std::string> entered =
            is_date_part(keyed.entry_type) ? rtm_check_date_field(form, field, value)
                                           : rtm_check_field_value(keyed, keyed.entry_type, value);
        std::optional<std::string> loaded;
        try {
          loaded = fitted(stored_value(keyed.record_field, value), keyed.length());
        } catch (const BadValue&) {
        }
        // A value that one side refuses is skipped: the test does not compare which values are
        // accepted, just how an accepted one is stored.
        if (!entered || !loaded) continue;
        EXPECT_EQ(*loaded, *entered) << name << ", field " << field << ": " << value;
        ++compared;
      }
      // Without this count, a field for which all the values were skipped would pass unchecked. A
      // new kind of field may need a value of its own in the list.
      EXPECT_GT(compared, 0) << name << ", field " << field;
    }
  }
}

}  // namespace
}  // namespace havrel::testing
