/*
 * Runs the calculator and the calendar, each as a loop that redraws its window, waits for one key
 * and acts on it. The window lives as long as the loop's function, so returning from that function
 * is what puts the screen back. Only the calculator can return a text; the calendar is just for
 * looking.
 */
#include "runtime/popup_tools.h"

#include <array>
#include <chrono>

#include "runtime/calculator.h"
#include "runtime/popup_window.h"
#include "runtime/text.h"

namespace havrel {
namespace {

namespace chrono = std::chrono;

std::optional<std::string> run_calculator(Console& console, const PopupRequest& request) {
  constexpr Size size{5, 34};
  const bool has_field = request.field_length > 0;
  PopupWindow window(console, request.window, centred_window(size));
  Calculator calculator;
  std::string notice;
  for (;;) {
    window.clear("Calculator", has_field ? "<Enter>=To field   <Esc>=Close" : "<Esc>=Close");
    window.print(0, right_aligned(calculator.pending(), size.columns));
    window.print(1, 0, right_aligned(calculator.display(), size.columns), request.highlight);
    window.print(2, notice);
    window.print(4, "Keys: 0-9  .  + - * / =   C clears");

    const Key key = console.wait_any_key();
    if (key == escape_key) return std::nullopt;
    // Enter is passed on as "=", so a pending sum is worked out before its result is read for the
    // field.
    const bool taken = calculator.press(key == enter_key ? '=' : key.character);
    // Set anew after each key, so the message that a result is too long lasts until the next one.
    notice = calculator.error();
    if (!taken) {
      console.beep();
    } else if (key == enter_key && has_field) {
      std::string result = calculator.display();
      // A result that does not fit is kept in the calculator instead of being cut: "123.45" has 6
      // characters and stays there if the field takes 5.
      if (static_cast<int>(result.size()) <= request.field_length) return result;
      notice = "Too long for the field.";
      console.beep();
    }
  }
}

void draw_month(PopupWindow& window, const PopupRequest& request, chrono::year_month shown,
                chrono::year_month_day today) {
  constexpr std::array month_names{"January",   "February", "March",    "April",
                                   "May",       "June",     "July",     "August",
                                   "September", "October",  "November", "December"};
  window.clear(std::string(month_names[static_cast<unsigned>(shown.month()) - 1]) + ' ' +
                   std::to_string(static_cast<int>(shown.year())),
               "<PgUp>/<PgDn>   <Esc>=Close");
  window.print(0, " Sun Mon Tue Wed Thu Fri Sat");

  auto place = static_cast<int>(chrono::weekday(shown / 1).c_encoding());
  // The first day that the month does not have ends the loop, which takes care of leap years too.
  for (int day = 1; (shown / day).ok(); ++day, ++place) {
    // The whole date is compared, so the same day of another month is not highlighted.
    window.print(1 + place / 7, 2 + place % 7 * 4, right_aligned(std::to_string(day), 2),
                 shown / day == today ? request.highlight : request.window);
  }
}

void run_calendar(Console& console, const PopupRequest& request) {
  const chrono::year_month this_month = chrono::year(request.now.year) / request.now.month;
  PopupWindow window(console, request.window, centred_window({7, 29}));
  // A month without a day can be stepped freely: December goes on to January of the next year, and
  // there is no 31st to land on in a shorter month.
  for (chrono::year_month shown = this_month;;) {
    draw_month(window, request, shown, this_month / request.now.day);
    const Key key = console.wait_any_key();
    if (key == escape_key || key == enter_key) return;
    if (key == page_down_key || key == right_key || key == down_key) {
      shown += chrono::months(1);
    } else if (key == page_up_key || key == left_key || key == up_key) {
      shown -= chrono::months(1);
    } else if (key == home_key) {
      shown = this_month;
    } else {
      console.beep();
    }
  }
}

}  // namespace

std::optional<std::string> rtm_run_popup_tool(Console& console, const PopupRequest& request) {
  if (request.tool == PopupTool::calculator) return run_calculator(console, request);
  run_calendar(console, request);
  return std::nullopt;
}

}  // namespace havrel
