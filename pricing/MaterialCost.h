#pragma once

// Material and labour of a catalogue id rather than of a section (the unit's
// own parts and times under id 11000). Formulas see the unit's variables.

#include "platform/OleCurrency.h"

#include <vector>

class COffer;
struct CQuotaLamiera;
struct tempi;

namespace zolva::pricing {

// COffer::CalcSectionMaterialCost: builds and evaluates the id's parts into
// `parts`, prices those of kinds 0, 1, 3 and 6-99 by their price codes (a
// code "-1" or a formula "=" is not priced, nor a part missing from the
// price list), adds the parts of the controls equipment to `controlsCost`
// (with their points and a copy in the unit's controls parts, when the unit
// has a complete controls set) and the others to `cost`, appends a
// bill-of-materials line per part unless `noLines`, with `value` copied into
// it. Returns the parts' weight in kg.
double CalcSectionMaterialCost(COffer &unit, int id, std::vector<CQuotaLamiera> &parts, COleCurrency &cost, int value,
                               COleCurrency &controlsCost, bool noLines);
// COffer::CalcSectionLabourTime: the id's [TEMPI MANODOPERA] rows into
// `times` (formulas, not values) and, with `evaluate`, the sum of the
// minutes of the rows whose condition holds; 0.0 for an id below 0.
double CalcSectionLabourTime(COffer &unit, int id, std::vector<tempi> &times, bool evaluate);

} // namespace zolva::pricing
