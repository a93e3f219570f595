#pragma once

#include <cstddef>
#include <string_view>

#include "runtime/record.h"

/// The layouts of `report_selection`, which KVBROPTS writes and the reports read. Each ends with
/// `device`: "S" for the screen, anything else for the printer. A client-job is a client code and
/// a job number run together, and dates are month, day, year.
namespace havrel {

/// Month, day and year, two digits each, from `position` on.
constexpr DateFields date_at(std::size_t position) {
  return {at(position, 2), at(position + 2, 2), at(position + 4, 2)};
}

struct RangeFields {
  Field from;
  Field thru;
};

/// What a selection holds from `position` on when nothing has been narrowed.
struct DefaultText {
  std::size_t position;
  std::string_view text;

  constexpr Field field() const { return at(position, text.size()); }
  constexpr bool stands_in(std::string_view selection) const {
    return field().in(selection) == text;
  }
};

/// How the selections of most task lists begin.
namespace task_list_options {
inline constexpr Field spacing = at(1);    ///< "D": double spacing.
inline constexpr Field completed = at(2);  ///< "N" leaves completed tasks out.
inline constexpr Field held = at(3);       ///< "N" leaves held tasks out.
}  // namespace task_list_options

/// KQPTKALL
namespace company_selection {
using namespace task_list_options;
inline constexpr Field layout = at(4);  ///< "D": two lines a task.
inline constexpr RangeFields tasks{at(5, 3), at(8, 3)};
inline constexpr RangeFields departments{at(11, 3), at(14, 3)};
inline constexpr RangeFields employees{at(17, 3), at(20, 3)};
inline constexpr DateFields due_from = date_at(23);
inline constexpr DateFields due_thru = date_at(29);
inline constexpr RangeFields clients{at(35, 4), at(43, 4)};
inline constexpr RangeFields jobs{at(39, 4), at(47, 4)};
inline constexpr Field device = at(51);
inline constexpr DefaultText default_text{5, "               ZZZ010100123199    0001ZZZZ9999"};
}  // namespace company_selection

/// KQPTKHLD
namespace hold_selection {
using task_list_options::spacing;
inline constexpr Field order = at(2);  ///< "D": by due date, otherwise by client-job.
inline constexpr RangeFields client_jobs{at(3, 8), at(11, 8)};
inline constexpr Field device = at(19);
inline constexpr DefaultText default_text{3, "    0001ZZZZ9999"};
}  // namespace hold_selection

/// KQPSCODE
namespace code_list_selection {
inline constexpr Field device = at(1);
}  // namespace code_list_selection

/// KQPTKDP
namespace department_selection {
using namespace task_list_options;
inline constexpr Field layout = at(4);  ///< "D": two lines a task.
inline constexpr RangeFields departments{at(5, 3), at(8, 3)};
inline constexpr DateFields through_date = date_at(11);
inline constexpr Field device = at(17);
inline constexpr DefaultText default_text{5, "      "};
}  // namespace department_selection

/// KQPTKEM
namespace employee_selection {
using namespace task_list_options;
inline constexpr Field layout = at(4);  ///< "D": two lines a task; "L": one, and a job list.
inline constexpr RangeFields employees{at(5, 3), at(8, 3)};
inline constexpr DateFields through_date = date_at(11);
inline constexpr Field device = at(17);
inline constexpr DefaultText default_text{5, "   ZZZ"};
}  // namespace employee_selection

/// KQPTKDUE. Its default selection also has today's date as `due_thru`.
namespace due_selection {
using namespace task_list_options;
inline constexpr Field layout = at(4);  ///< "D": two lines a task.
inline constexpr DateFields due_thru = date_at(5);
inline constexpr RangeFields employees{at(11, 3), at(14, 3)};
inline constexpr RangeFields departments{at(17, 3), at(20, 3)};
inline constexpr Field device = at(23);
inline constexpr DefaultText default_text{11, "   ZZZ      "};
}  // namespace due_selection

/// KQPTKJB
namespace job_task_selection {
using namespace task_list_options;
inline constexpr Field page_per_job = at(4);  ///< "Y"
inline constexpr RangeFields client_jobs{at(5, 8), at(13, 8)};
inline constexpr Field device = at(21);
inline constexpr DefaultText default_text{5, "    0001ZZZZ9999"};
}  // namespace job_task_selection

/// KQPTKCL
namespace client_task_selection {
using namespace task_list_options;
inline constexpr RangeFields clients{at(4, 4), at(8, 4)};
inline constexpr Field device = at(12);
inline constexpr DefaultText default_text{4, "    ZZZZ"};
}  // namespace client_task_selection

/// KQPTKSS
namespace spreadsheet_selection {
using task_list_options::spacing;
inline constexpr Field legend = at(2);          ///< "Y"
inline constexpr Field completed_jobs = at(3);  ///< "Y" prints them too.
inline constexpr Field date_separator = at(4);
inline constexpr RangeFields client_jobs{at(5, 8), at(13, 8)};
inline constexpr Field device = at(21);
inline constexpr DefaultText default_text{5, "    0001ZZZZ9999"};
}  // namespace spreadsheet_selection

/// KQPTICK
namespace ticket_print_selection {
inline constexpr RangeFields client_jobs{at(1, 8), at(9, 8)};
inline constexpr Field device = at(17);
inline constexpr DefaultText default_text{1, "    0001ZZZZ9999"};
}  // namespace ticket_print_selection

/// KQFTASK. Each restriction holds when it is "Y".
namespace purge_selection {
inline constexpr RangeFields client_jobs{at(1, 8), at(9, 8)};
inline constexpr Field only_completed_tasks = at(17);
inline constexpr Field only_completed_jobs = at(18);
inline constexpr Field only_closed_jobs = at(19);
inline constexpr Field device = at(20);
inline constexpr DefaultText default_text{1, "0001000199999999YYN"};
}  // namespace purge_selection

}  // namespace havrel
