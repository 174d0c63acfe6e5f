#pragma once

// The whole-unit recalculation (COffer::CalculateAllSections, declared in
// model/Offer.h) and the machine rows it reloads.

class COffer;

namespace zolva::pricing {

// Reads the [ORE LAVORAZIONE] row of the unit's real machine into
// COffer::m_arrLabourHoursRow; empty when there is none or the query fails.
void ReloadLabourHoursRow(COffer &unit);
// Column n (1-based) of the kept labour-hours row; 0.0 outside the row.
double LabourHoursValue(const COffer &unit, int column);

} // namespace zolva::pricing
