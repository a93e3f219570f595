#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "runtime/console.h"
#include "runtime/form.h"

namespace havrel {

struct PickEntry {
  std::string code;
  std::string name;
};

/// The entries of a pick list in the order of their codes, read only as they are needed.
class PickSource {
 public:
  virtual ~PickSource() = default;

  /// `code` may be shorter than a whole code; "" gives the first entry.
  virtual std::optional<PickEntry> first_from(std::string_view code) = 0;
  virtual std::optional<PickEntry> after(std::string_view code) = 0;
  virtual std::optional<PickEntry> before(std::string_view code) = 0;
  virtual std::optional<PickEntry> last() = 0;
};

struct PickRequest {
  /// Null when the field has no master file; the window then says so.
  PickSource* source;
  /// The field to be filled.
  const FormField& field;
  /// What the field holds so far. The list opens there, aligned as the field would align it.
  std::string_view edit_text;
  Colours window;
  Colours highlight;
};

/// Lets the operator choose a code: arrows, paging, Home and End move, typing jumps to the first
/// code that begins with what was typed, as the codes are shown, Enter takes and Esc leaves. The
/// screen is put back afterwards.
std::optional<std::string> rtm_show_pick_list(Console& console, const PickRequest& request);

}  // namespace havrel
