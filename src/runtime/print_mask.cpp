#include "runtime/print_mask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace havrel {
namespace {

/// More would be lost in the binary fraction anyway.
constexpr int most_decimals = 9;

/// Room for the digits of any long long, with its commas, point and sign.
using NumberText = std::array<char, 48>;

/// Writes the number from the end of `text` backwards, and returns where it begins.
std::string_view format_number(NumberText& text, double value, int decimals, bool grouped) {
  for (int i = 0; i < decimals; ++i) value *= 10;
  // The nudge makes a half that binary cannot hold exactly, such as 1.005, round up all the same.
  const long long units = std::llround(std::abs(value) + 1e-7);

  char* const end = text.data() + text.size();
  char* at = end;
  auto rest = static_cast<unsigned long long>(units);
  for (int written = 0; rest > 0 || written <= decimals; ++written, rest /= 10) {
    if (decimals > 0 && written == decimals) {
      *--at = '.';
    } else if (grouped && written > decimals && (written - decimals) % 3 == 0) {
      *--at = ',';
    }
    *--at = static_cast<char>('0' + rest % 10);
  }
  if (value < 0 && units != 0) *--at = '-';
  return {at, static_cast<std::size_t>(end - at)};
}

enum class Align { left, right };

/// Puts `text` in the `width` bytes at `field`, cut or filled with blanks, each in one call: a list
/// fills a dozen fields a line.
void write_over(char* field, std::size_t width, std::string_view text, Align align) {
  text = text.substr(0, width);
  const std::size_t blank = width - text.size();
  char* const text_at = align == Align::left ? field : field + blank;
  if (!text.empty()) std::memcpy(text_at, text.data(), text.size());
  std::memset(align == Align::left ? field + text.size() : field, ' ', blank);
}

}  // namespace

PrintMask::PrintMask(std::string_view picture) : picture_(picture) {
  for (std::size_t at = 0; at < picture.size();) {
    const std::size_t next_mark = picture.find_first_not_of(' ', at + 1);
    if (picture[at] == '#') {
      slots_.push_back(number_slot_at(picture, at));
    } else if (picture[at] == '\\' && next_mark < picture.size() && picture[next_mark] == '\\') {
      slots_.push_back({.offset = at, .width = next_mark - at + 1});
    } else {
      ++at;
      continue;
    }
    at += slots_.back().width;
  }
}

PrintMask::Slot PrintMask::number_slot_at(std::string_view picture, std::size_t offset) {
  Slot slot{.offset = offset, .is_number = true};
  bool after_point = false;
  for (std::string_view rest = picture.substr(offset);; rest.remove_prefix(1), ++slot.width) {
    if (rest.starts_with('#')) {
      slot.decimals += after_point ? 1 : 0;
    } else if (!after_point && rest.starts_with(",#")) {
      slot.grouped = true;
    } else if (!after_point && rest.starts_with(".#")) {
      after_point = true;
    } else if (slot.decimals > most_decimals) {
      throw std::logic_error("too many decimals in the mask " + std::string(picture));
    } else {
      return slot;
    }
  }
}

std::string PrintMask::fill(std::initializer_list<Value> values) const {
  if (values.size() != slots_.size()) {
    throw std::logic_error("wrong number of values for the mask " + picture_);
  }
  // The line is the picture with each field written over; only a number too wide moves the rest.
  std::string line = picture_;
  std::size_t moved = 0;
  const Value* value = values.begin();
  for (const Slot& slot : slots_) {
    const std::size_t at = slot.offset + moved;
    if (slot.is_number) {
      NumberText text;
      const std::string_view number =
          format_number(text, std::get<double>(*value), slot.decimals, slot.grouped);
      if (number.size() > slot.width) {
        line.replace(at, slot.width, number);
        moved += number.size() - slot.width;
      } else {
        write_over(line.data() + at, slot.width, number, Align::right);
      }
    } else {
      write_over(line.data() + at, slot.width, std::get<std::string_view>(*value), Align::left);
    }
    ++value;
  }
  return line;
}

}  // namespace havrel
