// The price sheet's section pass, module accessories, base-frame rule,
// labour rate, drip trays and the price codes of eye bolts and feet.

#include "db/CachedTables.h"
#include "platform/Options.h"
#include "pricing/OperationTimes.h"
#include "pricing/UnitPrices.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "model/SectionKinds.h"
#include "platform/StatusWindow.h"
#include "pricing/FormulaVariables.h"
#include "pricing/PriceSheet.h"
#include "pricing/PriceSheetPhases.h"
#include "pricing/SectionPriceItems.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/UnitStructurePrices.h"

#include <cmath>

namespace zolva::pricing {

namespace {

// The section's entry of the price detail.
void WriteSectionEntry(CBaseSect &section, zolva::platform::CCoreGrid &grid)
{
    // The three calls go through one PricingOf object, so the technical sheet, the price breakdown
    // and the cost report describe the same section.
    auto pricing = PricingOf(section);
    pricing->FillTechnicalSheet(grid);
    pricing->FillPriceBreakdown(&grid);
    pricing->FillCostReport(grid, false);
}

std::int16_t AddPoints(std::int16_t counter, const SheetPartValues &values, size_t index)
{
    const double value = index < values.size() ? values[index] : 0.0;
    return std::int16_t(std::trunc(double(counter) + value));
}

} // namespace

// Stops with false at the first section whose price is negative; what earlier sections added to
// the unit stays there. Only the bill-of-material lines and the production minutes are cleared
// here. The unit price, the custom sections' cost and count, the controls price, the point
// counters and the control parts are added to, so they need their starting values before the call.
bool PriceSections(COffer &unit, CPriceSheetRun &run, zolva::platform::CStatusWindow *status)
{
    unit.m_arrBomLines.clear();
    run.productionMinutes = 0.0;
    // Reads the tray limits that the runs are measured against.
    double weight = 0.0;
    // The returned price and the weight are dropped; the call counts for the limits it leaves in
    // the unit. PriceDripTrays measures its trays before it asks for a price, so it relies on them
    // being there.
    GetDripTrayPrice(unit, unit.matBacinella, 0.0, &weight, false);

    // Decides only whether control parts and points are gathered; the controls' share of the price
    // is added below either way.
    const bool controlsParts =
        GetOptionValue(QStringLiteral("REGOLAZIONE")) > 0.5 && unit.REGOLAZIONE != 0 && unit.m_controls.m_bValid;
    for (int i = 0; i < unit.GetSectionCount(); ++i) {
        CBaseSect *section = unit.GetSection(i);
        if (!section)
            continue;
        if (status)
            status->SetWindowText(GetTypeName(*section));
        // Lives until the end of this pass of the loop, so it spans the costing, the price, the
        // operation times and the grid entry of the section.
        const SectionPartsEvaluatedOnce once(*section);
        PricingOf(*section)->CalcSheetMetalCost(unit.Viteria, 0.0, nullptr, -1);
        const COleCurrency price = PricingOf(*section)->GetTotalPrice();
        COleCurrency share = zolva::pricing::ControlsShare(*section);
        run.productionMinutes += zolva::pricing::CalcOperationTimes(*section);
        // Works on a copy of each line: the row id and section type go into the unit's list, and
        // the section's own lines stay as they were. This happens before the price check, so a
        // section that fails has its lines listed too.
        for (elemdistbase line : section->m_arrBomLines) {
            line.m_nRowId = unit.IDOfferRighe;
            line.m_nSectionType = section->m_nType;
            unit.m_arrBomLines.push_back(line);
        }
        // A negative price means that none was found; zero is accepted. The entry is written
        // before leaving, so the grid also shows the section that stopped the pass.
        if (price < COleCurrency()) {
            if (run.grid)
                WriteSectionEntry(*section, *run.grid);
            return false;
        }
        // The controls' share of the sheet metal, as the section's price left
        // it; its cost is in the price already. Costed again here it would
        // give the same figures and list the section's sheets twice.
        share += section->m_curSheetMetalControls;
        // Custom sections are summed and counted apart and don't enter m_curUnitPrice. Their
        // controls share still goes into the common sum below.
        if (section->m_nType == SECT_CUSTOM) {
            unit.m_curCustomSectionsCost += price;
            ++unit.m_nCustomSections;
        } else {
            unit.m_curUnitPrice += price;
        }
        unit.m_curControlsPrice += share;
        if (controlsParts) {
            for (const CQuotaLamiera &part : section->m_arrControlParts) {
                CControlsOptionSet &c = unit.m_controls;
                c.m_nPointsAI = AddPoints(c.m_nPointsAI, part.m_arrValues, 1);
                c.m_nPointsAO = AddPoints(c.m_nPointsAO, part.m_arrValues, 6);
                c.m_nPointsDI = AddPoints(c.m_nPointsDI, part.m_arrValues, 7);
                c.m_nPointsDO = AddPoints(c.m_nPointsDO, part.m_arrValues, 8);
                c.m_nPointsBus = AddPoints(c.m_nPointsBus, part.m_arrValues, 9);
                CQuotaLamiera copy = part;
                // The owner is set on the copy, so that the unit's list can tell which section a
                // part came from without changing the section's list.
                copy.m_nOwnerId = section->GetPosition();
                unit.m_arrControlParts.push_back(copy);
            }
        }
        if (run.grid)
            WriteSectionEntry(*section, *run.grid);
    }
    return true;
}

namespace {

// The module accessories' sums (CalcModuleAccessoriesPrice); `prices`, when
// given, holds the price of each one, priced just before.
COleCurrency SumModuleAccessories(COffer &unit, COleCurrency &total, double &minutes, bool apply,
                                  zolva::platform::CCoreGrid *grid, COleCurrency &difference,
                                  const std::vector<COleCurrency> *prices)
{
    // The total starts from zero here, but `minutes` is only added to, so the caller has to set it
    // first.
    total = COleCurrency();
    COleCurrency sum;
    unit.NumberModuleAccessories();
    for (size_t i = 0; i < unit.ModuleAccessories().size(); ++i) {
        CBaseSect *s = unit.ModuleAccessorySection(i);
        if (!s)
            continue;
        // The checked prices are matched by index. Without a list, or past its end, the accessory
        // is priced on the spot.
        sum += prices && i < prices->size() ? (*prices)[i] : PricingOf(*s)->GetTotalPrice();
        minutes += CalcOperationTimes(*s);
        total += unit.ModuleAccessoryKind(i)->ExtraTotal();
        if (apply && grid)
            WriteSectionEntry(*s, *grid);
    }
    // Splits the accessories' price in two: with prices of 100 and 50 and extras of 20 and 5, the
    // total is 25 and the difference 125.
    difference = sum - total;
    return total;
}

} // namespace

bool PriceModuleAccessories(COffer &unit, CPriceSheetRun &run)
{
    // A module accessory without a price would lower the unit's price. Its
    // price reads its module's section count, so the numbering comes first.
    // Each is priced once: the sums take the prices checked here.
    unit.NumberModuleAccessories();
    // Has one entry for each accessory, including those without a section, so that the indexes
    // still match in SumModuleAccessories, which skips the same ones.
    std::vector<COleCurrency> prices(unit.ModuleAccessories().size());
    for (size_t j = 0; j < prices.size(); ++j)
        if (CBaseSect *accessory = unit.ModuleAccessorySection(j)) {
            prices[j] = PricingOf(*accessory)->GetTotalPrice();
            // All prices are checked before anything is summed, so a failure leaves the unit price
            // and the production minutes untouched.
            if (prices[j] < COleCurrency()) {
                ShowUnitMessage(&unit, QStringLiteral("Can not find the price of the module accessories. "
                                                      "Update database prices."));
                return false;
            }
        }
    COleCurrency total, rest;
    double minutes = 0.0;
    run.moduleAccessoriesPrice =
        SumModuleAccessories(unit, total, minutes, run.grid != nullptr, run.grid, rest, &prices);
    // Only the part beyond the extras goes into the unit price; the extras themselves are kept in
    // run.moduleAccessoriesPrice.
    unit.m_curUnitPrice += rest;
    run.productionMinutes += minutes;
    return true;
}

COleCurrency CalcModuleAccessoriesPrice(COffer &unit, COleCurrency &total, double &minutes, bool apply,
                                        zolva::platform::CCoreGrid *grid, COleCurrency &difference)
{
    // Passes no price list, so each accessory is priced inside the sum; the check for negative
    // prices belongs to PriceModuleAccessories.
    return SumModuleAccessories(unit, total, minutes, apply, grid, difference, nullptr);
}

// Changes Basamento from 2 or 4 to 3 when one stretch of the unit is longer than the limit; other
// values stay. It has to run before SetEyeBoltAndFeetCodes, which gives 2 and 4 a feet code and 3
// none. If the limit were 2500, joints with stretches of 2000 and 1500 in a unit of 6500 would
// leave 3000 at the end, and the rule would apply.
void ApplyBaseFrameRule(COffer &unit)
{
    const double limit = CatalogueBlocks().m_dMoltPelva[27]; // mm
    const auto onFeet = [&unit] { return unit.Basamento == 2 || unit.Basamento == 4; };
    double covered = 0.0;
    for (const infoQuota &joint : unit.m_arrJoints) {
        CBaseSect *section = unit.GetSection(joint.m_nSectionIndex);
        const IJointSection *kind = section ? section->AsJoint() : nullptr;
        const double stretch = kind ? kind->ModuleLength() : 0.0;
        if (stretch > limit && onFeet())
            unit.Basamento = 3;
        covered += stretch;
    }
    // No joint closes the last stretch, so its length is what the joints have not covered. Without
    // joints this tests the whole unit.
    if (unit.m_nUnitLength - covered > limit && onFeet())
        unit.Basamento = 3;
}

// When the rate is not found, the unit's labour items are left as they were.
bool ReadLabourRate(COffer &unit, CPriceSheetRun &run)
{
    if (!LookupPrice(unit, QStringLiteral("MANODOP"), run.labourRate))
        return false;
    unit.m_arrUnitLabourItems.clear();
    return true;
}

bool PriceDripTrays(COffer &unit, CPriceSheetRun &run)
{
    // Stored before the early return, so the area is known even when no tray is priced. For one
    // tray of 2000 mm, a width of 1500 and a limit of 1000, it is cut into two strips of 750: 3.0
    // for the bottoms plus 0.18 and 0.48 for the 60 mm edges, 3.66 m² in all.
    run.dripTrayArea = DripTrayArea(DripTrayLengths(unit), unit.GetWidthAt(99), unit.m_nDripTrayWidthLimit);
    if (unit.TIPObac == 1 && unit.matBacinella == 1)
        return true;
    double weight = 0.0;
    const COleCurrency price = GetDripTrayPrice(unit, unit.matBacinella, run.dripTrayArea, &weight, false);
    if (price < COleCurrency()) {
        ShowUnitMessage(&unit, QStringLiteral("Can not find the price of the drip trays. Update database prices."));
        return false;
    }
    unit.m_curUnitPrice += price;
    return true;
}

void SetEyeBoltAndFeetCodes(COffer &unit, CPriceSheetRun &run)
{
    // Both codes are emptied first, so a unit without eye bolts or feet does not keep codes from
    // an earlier pass.
    run.eyeBoltCode.clear();
    run.feetCode.clear();
    if (unit.OCCHIELLI != 0)
        run.eyeBoltCode = unit.IDMacchinaReale >= 45 ? QStringLiteral("OCCHIELLI2") : QStringLiteral("OCCHIELLI");
    // The machine limit differs from the one for eye bolts: machine 47 gets OCCHIELLI2 but still
    // PIEDINIREG.
    if (unit.Basamento == 2 || unit.Basamento == 4 || unit.Basamento == 5)
        run.feetCode = unit.IDMacchinaReale >= 50 ? QStringLiteral("PIEDINIREG2") : QStringLiteral("PIEDINIREG");
}

} // namespace zolva::pricing
