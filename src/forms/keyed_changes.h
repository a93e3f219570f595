#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/form.h"

namespace havrel {

/// The fields that the operator has changed in the record that a form shows. When another station
/// has stored a newer version meanwhile, that version takes every other field, so that a save
/// undoes nothing the operator has not seen.
class KeyedChanges {
 public:
  explicit KeyedChanges(const Form& form) : form_(form) {}

  /// Takes the form's record as it is shown now, before anything is keyed.
  void begin();

  /// Puts `stored` into the form's record, with the values of the fields that `edited` has changed
  /// since the record was shown. The result counts as shown, and a field once changed keeps the
  /// operator's value through any further call until the next `begin`.
  void keep_over(std::string_view edited, std::string_view stored);

 private:
  const Form& form_;
  std::string shown_;
  std::vector<bool> changed_;
};

}  // namespace havrel
