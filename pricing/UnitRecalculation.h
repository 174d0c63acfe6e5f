#pragma once

// The whole-unit recalculation and the machine rows it reloads.

class COffer;

namespace zolva::pricing {

// Reads the [ORE LAVORAZIONE] row of the unit's real machine into the
// unit's pricing state, where ORETABLE finds it; empty when there is none or
// the query fails.
void ReloadLabourHoursRow(COffer &unit);

// Recalculates every section for the machine (99 keeps the current value).
bool CalculateAllSections(COffer &unit, int idMacchina, int idAhuRip, int posRipresa);

} // namespace zolva::pricing
