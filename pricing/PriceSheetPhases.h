#pragma once

// The phases of the unit cost and price sheet between its start and its
// price pass (zolva::pricing::CalcPriceSheet): the section pass, the module
// accessories, the base-frame rule, the labour rate, the drip trays, the
// casing and structure costs and the unit's own parts and extras, and the
// detail lines of the cabinet, weights, structure and extras. Each works on
// the offer's current unit and the run's working values.

#include <vector>

class COffer;
namespace zolva::platform {
class CCoreGrid;
class CStatusWindow;
} // namespace zolva::platform

namespace zolva::pricing {

struct CPriceSheetRun;

// Structure component types of the casing.
namespace Component {
inline constexpr int Profile = 0, Omega = 1, Corner = 2, BaseFrame = 5, Roof = 8, Gasket = 9, FixedGasket = 10,
                     InnerSheet = 11, OuterSheet = 12, Insulation = 15, Isocyanate = 16, EyeBolt = 17, Feet = 18,
                     Profile4 = 19, Profile2 = 20, DoorProfile = 21, TrayInsulation = 22, SectionJoint = 23,
                     DoorGasket = 24, ModuleJoint = 25, Count = 26;
}

// Every section priced and gathered into the unit; false when one has no
// price (the sheet then ends; in detail mode the failing section's entry is
// written first).
bool PriceSections(COffer &unit, CPriceSheetRun &run, zolva::platform::CStatusWindow *status);
// The module accessories' price and minutes; false when one has no price.
bool PriceModuleAccessories(COffer &unit, CPriceSheetRun &run);
// Prices the module-accessory sections, numbered first: total = their
// extra prices (returned), difference = their prices less that total;
// their minutes join `minutes`; with apply, each one's entry of the price
// detail goes into the grid.
COleCurrency CalcModuleAccessoriesPrice(COffer &unit, COleCurrency &total, double &minutes, bool apply,
                                        zolva::platform::CCoreGrid *grid, COleCurrency &difference);
// Feet (bases 2 and 4) become a base frame where a stretch of the air line
// is longer than edition parameter 27.
void ApplyBaseFrameRule(COffer &unit);
// MANODOP of the active price list; false without its row.
bool ReadLabourRate(COffer &unit, CPriceSheetRun &run);
// The trays under the runs of sections that need one (whole mm).
std::vector<int> DripTrayLengths(COffer &unit);
// m², the trays lying side by side as many as the width limit asks.
double DripTrayArea(const std::vector<int> &lengths, int unitWidth, int widthLimit);
// The tray area and price; false when the tray price is missing.
bool PriceDripTrays(COffer &unit, CPriceSheetRun &run);
void SetEyeBoltAndFeetCodes(COffer &unit, CPriceSheetRun &run);
// The casing build-up costed through the structure components.
void CostCasing(COffer &unit, CPriceSheetRun &run);
// Cabinet, unit parts, labour hours, casing cost, feet, eye bolts, screws,
// packaging; false when a price is missing (the message is shown first).
bool AddUnitExtras(COffer &unit, CPriceSheetRun &run);
// The detail lines of the cabinet, weights, structure and unit extras.
void WriteUnitSheetLines(COffer &unit, CPriceSheetRun &run, zolva::platform::CCoreGrid &grid);

} // namespace zolva::pricing
