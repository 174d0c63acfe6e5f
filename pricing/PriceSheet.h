#pragma once

// The working values of one run of the unit cost and price sheet
// (COffer::CalcPriceSheet), handed from phase to phase: what the section
// pass, the casing costing and the unit extras leave for the price chain
// and for the sheet's lines. Nothing here outlives the run.

#include "pricing/SellingPrices.h"

#include "platform/OleCurrency.h"

#include <QString>

#include <memory>

class COffer;
namespace zolva::platform {
class CCoreGrid;
}

namespace zolva::pricing {

struct CPriceSheetRun {
    bool detail = false;
    zolva::platform::CCoreGrid *grid = nullptr; // the sheet, detail mode only

    // Start of the sheet.
    double unitMultiplier = 1.0; // COffer::GetUnitMultiplier; the pass makes 0 or below 1.0

    // Section pass, module accessories, labour rate, drip trays.
    COleCurrency labourRate;             // MANODOP, per hour
    double productionMinutes = 0.0;      // the sections' and module accessories' operation times
    COleCurrency moduleAccessoriesPrice; // the module accessories' extra prices
    double dripTrayArea = 0.0;           // m²
    QString eyeBoltCode, feetCode;

    // Casing and structure.
    COleCurrency casingCost;
    double panelArea = 0.0;       // m²
    double structureLength = 0.0; // m
    double profileLength = 0.0;   // m
    COleCurrency profileSum;      // the amounts of the profile components

    // Unit parts and extras.
    COleCurrency eyeBoltCost, screwsCost;
    double screwsPercent = 0.0;
    double packagingRate = 0.0;   // percent, or per m³ for the crate and the case
    double packagingVolume = 0.0; // m³
    int feetModules = 0;          // modules that stand on feet
    COleCurrency totalOfCosts;    // the unit's cost after packaging

    // The price pass.
    SellingInputs selling;
    SellingResult pass;
};

// The controls module is priced: the option "REGOLAZIONE" above 0, the unit
// carries a controls set and its selection is complete.
bool ControlsModulePriced(const COffer &unit);

} // namespace zolva::pricing
