#pragma once

#include "forms/field_hooks.h"
#include "frame/suite_screen.h"
#include "runtime/form.h"

namespace havrel {

/// Puts a form on the screen, a page at a time.
class FormDisplay {
 public:
  FormDisplay(SuiteScreen& screen, const Form& form, FieldHooks& hooks)
      : screen_(screen), form_(form), hooks_(hooks) {}

  int current_page() const { return current_page_; }
  bool is_on_current_page(int field) const;

  /// Makes `page` the current one, and draws the header and the page's fixed text.
  void draw_form_page(int page);

  /// Shows the values of the current page, and has the program show its look-ups beside them.
  void show_all_fields();

  /// Shows one value, if it is on the current page. The normal colours are in force afterwards.
  void show_field(int field);

  /// Whether the current page has fields on row 24, where prompts and commands usually stand; and
  /// drawing that row of the page again.
  bool uses_prompt_row() const;
  void redraw_prompt_row();

 private:
  SuiteScreen& screen_;
  const Form& form_;
  FieldHooks& hooks_;
  int current_page_ = 0;
};

}  // namespace havrel
