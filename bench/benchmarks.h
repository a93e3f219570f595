#pragma once

#include <chrono>
#include <string>

#include "figures.h"
#include "made_up_agency.h"

/// Each measures real executables at a terminal, and throws if one does not do its work.
namespace havrel::bench {

/// A key's time runs from when it is sent until its answer is on the screen.
void measure_forms(Figures& figures, const MadeUpAgency& small, const MadeUpAgency& large);

void measure_company_list(Figures& figures, const MadeUpAgency& tenth, const MadeUpAgency& large);
/// Each of the lists and ticket printing, or only the one of that program: against its floor, its
/// time at a tenth of the size, and its time while another station saves; its memory; and
/// whether it gets to its end in a bounded address space.
void measure_lists(Figures& figures, const MadeUpAgency& tenth, const MadeUpAgency& large,
                   const std::string& only);

/// While the report runs, the other station saves as often as `between_saves` lets it.
void measure_saves_beside_a_report(Figures& figures, const MadeUpAgency& agency,
                                   std::chrono::milliseconds between_saves);

/// Deletes the tasks of the agency's first clients.
void measure_purge(Figures& figures, const MadeUpAgency& agency);

}  // namespace havrel::bench
