#include "runtime/print_mask.h"

#include <cmath>
#include <stdexcept>

namespace havrel {
namespace {

std::string format_number(double value, int decimals, bool grouped) {
  for (int i = 0; i < decimals; ++i) value *= 10;
  // The nudge makes a half that binary cannot hold exactly, such as 1.005, round up all the same.
  const long long units = std::llround(std::abs(value) + 1e-7);

  std::string text = std::to_string(units);
  const auto least_digits = static_cast<std::size_t>(decimals) + 1;
  if (text.size() < least_digits) text.insert(0, least_digits - text.size(), '0');
  std::size_t whole_digits = text.size() - decimals;
  if (decimals > 0) text.insert(whole_digits, 1, '.');
  while (grouped && whole_digits > 3) text.insert(whole_digits -= 3, 1, ',');
  if (value < 0 && units != 0) text.insert(0, 1, '-');
  return text;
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
    } else {
      return slot;
    }
  }
}

std::string PrintMask::fill(std::initializer_list<Value> values) const {
  if (values.size() != slots_.size()) {
    throw std::logic_error("wrong number of values for the mask " + picture_);
  }
  std::string line;
  line.reserve(picture_.size());
  std::size_t copied = 0;
  const Value* value = values.begin();
  for (const Slot& slot : slots_) {
    line.append(picture_, copied, slot.offset - copied);
    if (slot.is_number) {
      const auto number = format_number(std::get<double>(*value), slot.decimals, slot.grouped);
      line.append(slot.width - std::min(slot.width, number.size()), ' ').append(number);
    } else {
      const auto text = std::get<std::string_view>(*value).substr(0, slot.width);
      line.append(text).append(slot.width - text.size(), ' ');
    }
    copied = slot.offset + slot.width;
    ++value;
  }
  line.append(picture_, copied);
  return line;
}

}  // namespace havrel
