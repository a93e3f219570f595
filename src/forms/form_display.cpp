/*
 * Draws a form's fixed text and its values, one page at a time. `draw_form_page` sets
 * `current_page_`, and the other methods pass over fields of other pages by it. Values are drawn
 * separately, so a caller that changes page follows it with `show_all_fields`.
 */
#include "forms/form_display.h"

#include "platform/code_page.h"
#include "runtime/decoration.h"
#include "runtime/text.h"

namespace havrel {
bool FormDisplay::is_on_current_page(int field) const {
  // A form whose last page is 0 has no separate pages, so all its fields count as current.
  return form_.last_page() == 0 || form_[field].page == current_page_;
}

void FormDisplay::draw_form_page(int page) {
  // Set before the hooks run, so that a field they show is judged by the new page.
  current_page_ = page;
  hooks_.event_before_page_draw();
  screen_.clear_screen_with_header();
  int row = first_picture_row;
  for (const std::string& line : form_.lines_of_page(page)) {
    screen_.print_at({row++, 1}, to_code_page(line));
  }
  hooks_.event_after_page_draw();
}

void FormDisplay::show_all_fields() {
  screen_.set_normal_colour();
  for (int field = 1; field <= form_.field_count(); ++field) {
    if (!is_on_current_page(field)) continue;
    show_field(field);
    hooks_.show_field_lookups(field);
  }
}

void FormDisplay::show_field(int field) {
  const FormField& shown = form_[field];
  // Row 0 marks a field that has no place on the screen. A hidden field is printed as blanks over
  // its full length, which also wipes what stood there.
  if (shown.row != 0 && is_on_current_page(field)) {
    screen_.set_highlight_colour();
    screen_.print_at({shown.row, shown.column},
                     fitted(shown.hidden() ? "" : form_.value(field), shown.length()));
  }
  screen_.set_normal_colour();
}

bool FormDisplay::uses_prompt_row() const {
  for (int field = 1; field <= form_.field_count(); ++field) {
    if (form_[field].row == prompt_row && is_on_current_page(field)) return true;
  }
  return false;
}

void FormDisplay::redraw_prompt_row() {
  screen_.set_normal_colour();
  blank_row(screen_, prompt_row);
  const std::vector<std::string>& lines = form_.lines_of_page(current_page_);
  // A page with too few lines has no fixed text for this row, which then stays blank apart from
  // its fields.
  if (constexpr std::size_t line = prompt_row - first_picture_row; line < lines.size()) {
    screen_.print_at({prompt_row, 1}, to_code_page(lines[line]));
  }
  for (int field = 1; field <= form_.field_count(); ++field) {
    if (form_[field].row == prompt_row) show_field(field);
  }
}

}  // namespace havrel
