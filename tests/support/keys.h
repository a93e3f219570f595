#pragma once

#include <string_view>
#include <vector>

#include "platform/key.h"

namespace havrel::testing {

/// Stands in a script for an operator who does nothing until a timed wait runs out.
inline constexpr Key long_pause = extended_key(254);

/// The keys of a script such as "<F1>ACME<Enter>". Characters are UTF-8. Named keys are <F1> to
/// <F10>, <Enter>, <Esc>, <Tab>, <S-Tab>, <BS>, <Del>, <Ins>, <Up>, <Down>, <Left>, <Right>,
/// <Home>, <End>, <PgUp>, <PgDn>, <C-E>, <A-C>, <A-D>, <A-F3>, <Pause>, and <lt> for "<".
std::vector<Key> keys_of(std::string_view script);

}  // namespace havrel::testing
