#pragma once

// The whole-unit recalculation (COffer::CalculateAllSections, declared in
// model/Offer.h) and the machine rows it reloads.

class COffer;

namespace zolva::pricing {

// Reads the [ORE LAVORAZIONE] row of the unit's real machine into the
// unit's pricing state, where ORETABLE finds it; empty when there is none or
// the query fails.
void ReloadLabourHoursRow(COffer &unit);

} // namespace zolva::pricing
