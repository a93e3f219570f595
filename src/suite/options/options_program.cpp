/*
 * Asks for a report's options and hands the finished selection to that report. The report is named
 * by program_name in the handover block; its form is laid out, filled with an opening selection
 * and bound to it, so that the entry changes the selection in place. On acceptance the selection
 * goes both to the report and into a suite item, to be offered again next time. Leaving with Esc
 * goes back to the calling program instead.
 */
#include "suite/options/options_program.h"

#include <utility>

#include "forms/field_entry.h"
#include "frame/suite_programs.h"
#include "runtime/text.h"
#include "suite/options/options_form.h"
#include "suite/options/purge_question.h"

namespace havrel {
namespace {

constexpr std::string_view key_line = "<F9>=Run   <F2>=Pick list   <?>=Help   <Esc>=Menu";

/// An options form at work on a selection.
class OptionsEntry final : private FieldHooks {
 public:
  // The links are held by reference and the selection is bound to the form, so both must outlive
  // this object. Display, help and entry are given form_, which is therefore declared before them.
  OptionsEntry(Frame& frame, const OptionsForm& layout, Record& selection)
      : links_(layout.links),
        form_(layout.definition, frame.options.date_order, frame.today),
        display_(frame.screen, form_, *this),
        help_(frame.screen, frame.options, frame.files, frame.machine.clock, frame.machine.process,
              std::string(options_program), form_, *this),
        entry_(frame.screen, frame.options, frame.machine.clock, form_, display_, help_, *this) {
    form_.bind(selection);
  }

  /// False if the operator left with Esc.
  bool enter_options() {
    display_.draw_form_page(0);
    display_.show_all_fields();
    return entry_.enter_fields(EntryMode::changing, key_line);
  }

 private:
  HookAnswer check_field_on_change(int field) override {
    // Fields are numbered from 1, links from 0. A thru code left blank takes what its from field
    // holds at that moment, so a from code 12 with a blank thru selects just 12.
    const std::optional<Field>& source = links_[field - 1].if_blank;
    if (source && is_blank(form_.value(field))) {
      form_.set_value(field, std::string(form_.record()[*source]));
    }
    return hook_accept;
  }

  LookupFile select_lookup_file(int field) override {
    const FieldLinks& links = links_[field - 1];
    // The client is read from the record at the time of the call, so the jobs offered follow the
    // client just keyed.
    return {links.file, links.client ? std::string(form_.record()[*links.client]) : ""};
  }

  /// There is one page, and PgDn past its end would start the report.
  bool event_page_change() override { return false; }

  const std::vector<FieldLinks>& links_;
  Form form_;
  FormDisplay display_;
  FieldHelp help_;
  FieldEntry entry_;
};

}  // namespace

std::string OptionsProgram::run() {
  HandoverBlock& handover = frame_.handover;
  const OptionsForm form = lay_out_options(report_options_of(handover.program_name), frame_.today);
  handover.screen_title = form.definition.title;

  Record selection = opening_selection(form.default_selection);
  OptionsEntry entry(frame_, form, selection);
  while (entry.enter_options()) {
    // A refused purge goes back to the form with the selection as it was keyed. Nothing has been
    // handed over by then.
    if (handover.program_name == purge_program && !confirm_purge(frame_.screen, selection))
      continue;
    handover.report_selection = selection.text();
    handover.set_suite_item(last_selection_item(), selection.text());
    return handover.program_name;
  }
  return leave();
}

// The preset of the ticket program goes before the selection used last, and that goes before the
// defaults.
Record OptionsProgram::opening_selection(Record default_selection) const {
  const HandoverBlock& handover = frame_.handover;
  Record selection = std::move(default_selection);
  if (handover.program_name == ticket_printing_program &&
      handover.report_selection.starts_with(all_marker)) {
    // The ticket program's preset. Each ticket may be deleted once it is printed, so it had better
    // be on paper.
    selection.assign(handover.report_selection.substr(all_marker.size()));
    // Set after the assignment, which would otherwise bring the preset's own device back.
    selection.set(ticket_print_selection::device, "P");
  } else if (const std::string last = handover.suite_item(last_selection_item()); !last.empty()) {
    selection.assign(last);
  }
  return selection;
}

std::string OptionsProgram::last_selection_item() const {
  // Each report keeps an item of its own, such as selection_KQPTKALL, because the layouts of the
  // selections differ.
  return "selection_" + frame_.handover.program_name;
}

std::string OptionsProgram::leave() {
  // Mode and selection are cleared so that they do not stay behind for the next program that is
  // started.
  frame_.handover.special_mode.clear();
  frame_.handover.report_selection.clear();
  return frame_.handover.caller_program;
}

}  // namespace havrel
