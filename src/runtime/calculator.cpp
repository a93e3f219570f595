/*
 * Keeps a running total, the operation that waits and the number being keyed as text. An operation
 * key first applies the waiting operation to that number and then waits itself: 2 + 3 * 4 = gives
 * 5 and then 20.
 */
#include "runtime/calculator.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <sstream>

#include "runtime/text.h"

namespace havrel {
namespace {

std::string number_text(double number) {
  constexpr int most_decimals = 6;
  constexpr int exact_digits = 15;
  const auto whole_digits = static_cast<int>(std::to_string(std::llround(std::abs(number))).size());
  std::ostringstream out;
  // A double is exact to about 15 digits, so large numbers get fewer decimals: with 11 whole
  // digits, 4 are shown. The limit on the total keeps at least one decimal, without which the
  // trimming below would eat the zeros of 100.
  out << std::fixed << std::setprecision(std::min(most_decimals, exact_digits - whole_digits))
      << number;

  std::string text = out.str();
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  // A tiny negative number such as -0.0000001 rounds to "-0".
  return text == "-0" ? "0" : text;
}

}  // namespace

bool Calculator::press(char key) {
  error_.clear();
  if (is_digit(key) || key == '.') return add_to_entry(key);
  if (std::string_view("+-*/=").find(key) != std::string_view::npos) return operate(key);
  if (upper_case(key) == 'C') {
    *this = {};
    return true;
  }
  if (key != '\b' || entry_.empty()) return false;
  entry_.pop_back();
  return true;
}

std::string Calculator::display() const { return entry_.empty() ? number_text(total_) : entry_; }

std::string Calculator::pending() const {
  return operation_ == '=' ? "" : number_text(total_) + ' ' + operation_;
}

bool Calculator::add_to_entry(char key) {
  // The point is not counted as a digit.
  if (std::ranges::count_if(entry_, is_digit) == most_digits) return false;
  if (key == '.' && entry_.find('.') != std::string::npos) return false;
  entry_ += key;
  return true;
}

bool Calculator::operate(char next_operation) {
  // Without a number since the last operation, the new one takes its place.
  if (!entry_.empty()) {
    const double operand = numeric_value(entry_);
    if (operation_ == '/' && operand == 0) return fail("Cannot divide by zero.");
    // After "=" a new number replaces the total.
    if (operation_ == '=') total_ = operand;
    if (operation_ == '+') total_ += operand;
    if (operation_ == '-') total_ -= operand;
    if (operation_ == '*') total_ *= operand;
    if (operation_ == '/') total_ /= operand;
    if (std::abs(total_) >= std::pow(10.0, most_digits)) return fail("The result is too large.");
  }
  entry_.clear();
  operation_ = next_operation;
  return true;
}

// The reset also empties error_, so the message must be set after it.
bool Calculator::fail(const char* error) {
  *this = {};
  error_ = error;
  return false;
}

}  // namespace havrel
