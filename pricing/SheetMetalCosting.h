#pragma once

// The section's sheet-metal costing (the base body of
// CBaseSect::CalcSheetMetalCost) and the price items of its sub-assemblies
// (CBaseSect::BuildSubassemblyPriceItems). Material codes: 1 ZN, 2 AL
// (2.7 kg per m² and mm), 3 AISI 304, 4 PL, 5 PR, 8 AISI 316, any other no
// name; all but aluminium 7.9.

#include "platform/OleCurrency.h"

#include <QString>

#include <cstdint>

#include <vector>

class CBaseSect;
struct CQuotaLamiera;

namespace zolva::pricing {

QString SheetMaterialName(int material);
double SheetDensity(int material);
// "LAMIERA %s    %2d/10": the material name and the thickness in tenths.
QString SheetLineText(int material, double thickness);
// Values 0, 1 and 2 as "%.0f" joined by "x" and "mm": without zeros
// ("x600mm" for 0, 600, 0) or, for sub-assemblies, with them ("0x0x0mm").
QString PartDimensionsText(const CQuotaLamiera &part, bool keepZeros);

// Without a list: the section's own parts (its two costs and its
// sub-assembly price start from zero; sheetValue 0.0 takes GetPartValue).
// With a list: its parts of the section id `filter`, added to the costs.
// Returns the cost of the parts outside the controls equipment; -1.0001
// for a section without unit.
COleCurrency CalcSheetMetalCost(CBaseSect &section, double sheetValue, std::vector<CQuotaLamiera> *parts, int filter);

// CBaseSect::BuildSubassemblyPriceItems: evaluates and costs the parts of
// the sub-assembly id in the section's sub-assembly list, prices its
// components from the price list (kind 1 into the section's sub-assembly
// price), gives them weight and description and a bill-of-materials line
// each. Always a zero amount. A sub-assembly already being priced (rows
// that name their own id) is not entered again.
COleCurrency BuildSubassemblyPriceItems(CBaseSect &section, std::int16_t id);

} // namespace zolva::pricing
