#pragma once

#include <cstddef>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace havrel::testing {

/// Random choices that the seed alone decides, whatever the standard library.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}

  std::size_t below(std::size_t limit) { return engine_() % limit; }
  bool one_in(std::size_t times) { return below(times) == 0; }

  template <typename Choices>
  auto pick(const Choices& choices) {
    return choices[below(std::size(choices))];
  }

  /// Bytes of any value; half the time only such as mean something to the programs.
  std::string bytes(std::size_t count);

  /// The text with up to `most` stretches overwritten, put in, cut out or repeated.
  std::string damaged(std::string text, std::size_t most);

 private:
  std::mt19937 engine_;
};

}  // namespace havrel::testing
