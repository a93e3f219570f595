#pragma once

#include "figures.h"
#include "made_up_agency.h"

/// Each measures real executables at a terminal, and throws if one does not do its work.
namespace havrel::bench {

/// A key's time runs from when it is sent until its answer is on the screen.
void measure_forms(Figures& figures, const MadeUpAgency& small, const MadeUpAgency& large);

void measure_company_list(Figures& figures, const MadeUpAgency& tenth, const MadeUpAgency& large);
void measure_saves_beside_a_report(Figures& figures, const MadeUpAgency& agency);

/// Deletes the tasks of the agency's first clients.
void measure_purge(Figures& figures, const MadeUpAgency& agency);

}  // namespace havrel::bench
