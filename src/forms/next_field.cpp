/*
 * Picks the next field from the form's order of entry, where `field` itself must occur.
 */
#include "forms/next_field.h"

#include <algorithm>
#include <iterator>

namespace havrel {

int rtm_choose_next_field(const Form& form, int field, KeyClass key_class) {
  const std::vector<int>& order = form.entry_order();
  const auto here = std::ranges::find(order, field);
  if (!moves_back(key_class)) return here + 1 == order.end() ? form.field_count() + 1 : here[1];

  std::vector<int> earlier;
  std::copy_if(order.begin(), here, std::back_inserter(earlier),
               [&](int other) { return is_enterable(form[other].entry_type); });
  if (earlier.empty()) return field;
  if (key_class != KeyClass::page_back) return earlier.back();

  // Ends as the page of the last earlier field that lies on a lower page. With earlier fields on
  // pages 1, 1, 2, 2 and `field` on page 3, it is 2, and the first of those on page 2 is returned.
  int page = form[earlier.front()].page;
  for (const int other : earlier) {
    if (form[other].page < form[field].page) page = form[other].page;
  }
  return *std::ranges::find_if(earlier, [&](int other) { return form[other].page == page; });
}

}  // namespace havrel
