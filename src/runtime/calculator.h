#pragma once

#include <string>

namespace havrel {

/// A desk calculator: each operation is done as it is keyed, from left to right.
class Calculator {
 public:
  static constexpr int most_digits = 12;

  /// Takes a digit, the point, one of "+-*/=", "C" to clear, or a backspace. Returns false for any
  /// other key, for a digit too many, and for an operation without a result, which clears.
  bool press(char key);

  /// The number being keyed, or else the result so far, to at most six decimals.
  std::string display() const;

  /// What waits for the number being keyed, such as "12 *"; empty if nothing does.
  std::string pending() const;

  /// Why the last key gave no result; otherwise empty.
  const std::string& error() const { return error_; }

 private:
  bool add_to_entry(char key);
  bool operate(char next_operation);
  bool fail(const char* error);

  double total_ = 0;
  char operation_ = '=';
  std::string entry_;
  std::string error_;
};

}  // namespace havrel
