#pragma once

#include "frame/suite_screen.h"
#include "runtime/record.h"

namespace havrel {

/// Says what a purge with this selection deletes, and returns whether the operator answered Y.
bool confirm_purge(SuiteScreen& screen, const Record& selection);

}  // namespace havrel
