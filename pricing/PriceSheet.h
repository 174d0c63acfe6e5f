#pragma once

// The working values of one run of the unit cost and price sheet
// (zolva::pricing::CalcPriceSheet), handed from phase to phase: what the section
// pass, the casing costing and the unit extras leave for the price chain
// and for the sheet's lines. Nothing here outlives the run.

#include "pricing/SellingPrices.h"

#include "platform/OleCurrency.h"

#include <QString>

#include <memory>

class COffer;
namespace zolva::model {
struct PrintOrder;
}
namespace zolva::platform {
class CCoreGrid;
class CStatusWindow;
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

// The unit's cost and selling price, stored in the unit; with `detail` also
// the sheet of every step and its dump files (only for a user with internal
// access). The status window, when given, shows the section being priced.
// Negative: no price (-1.0001 the unit or a section not priceable, -1.0000 a
// missing price or a refused factor, -111.0111 no enclosure price for the
// sheet).
COleCurrency CalcPriceSheet(COffer &unit, bool detail, zolva::platform::CStatusWindow *status);
// The labour summary below `row`; `row` ends on the last row written.
void FillLabourSummary(COffer &unit, zolva::platform::CCoreGrid &grid, int &row);

// m_SoundLevels from the fans and the attenuation between them and the openings.
void CalcUnitSoundLevels(COffer &unit);
// The sound and the panel summaries after `row`; the sound summary lists
// the sections of each air line in print order.
void FillSoundSummary(COffer &unit, const zolva::model::PrintOrder &order, zolva::platform::CCoreGrid &grid, int row);
void FillPanelSummary(COffer &unit, zolva::platform::CCoreGrid &grid, int row);
// "BOM items for the unit": the unit's own priced parts, then the
// controls parts when the controls module is priced.
void WriteUnitBomItems(COffer &unit, zolva::platform::CCoreGrid &grid, int &row);
// The prices of the extra price lines added into the unit's price.
COleCurrency SumSeparateExtraPrices(const COffer &unit);
// The price pass: margins, transfer, list and net prices of the unit and
// of its controls module. False, with nothing stored, when the edition's
// general costs or gross margin reach 100 %.
bool ComputeSellingPrices(COffer &unit, CPriceSheetRun &run);
// The cost build-up and selling-price lines; false when the enclosure
// price row is missing (the sheet then ends).
bool WriteCostBuildUp(COffer &unit, zolva::platform::CCoreGrid &grid, CPriceSheetRun &run);

} // namespace zolva::pricing
