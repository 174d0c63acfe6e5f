#pragma once

// The price items and bill-of-materials lines every section carries beside
// its own price calculation: its accessories, its sheet-metal parts with a
// price code and its door fittings, priced from the unit's price list
// (the bodies of the CBaseSect pricing operations).
//
// Accessories are walked in ascending id, the same order in every
// operation here, so the items of the accessory price grid and of the
// accessory times line up with the items built.

#include "model/SectionRecords.h"

#include <QString>

#include <vector>

class CBaseSect;
namespace zolva::platform {
class CCoreGrid;
}

// What a kind prices of its own: the sized code a "?" price code names
// (the kinds that size their codes implement it; its default is the base's).
class ISectionPricing {
public:
    virtual QString GetSizedPriceCode(const QString &code);

protected:
    ~ISectionPricing() = default;

private:
    CBaseSect &Priced(); // the section that implements it
};

namespace zolva::pricing {

// The section's accessory ids in ascending order.
std::vector<int> AccessoryIdsInOrder(const CBaseSect &section);

// Whether the section prices door handles or hinges: the section kinds with
// an inspection door (filters, humidifiers, the fan, the inspection section)
// set both flags in their constructors.
bool HasDoorFittings(const CBaseSect &section);
// CBaseSect::SetDoorFittings: handles and hinges by the unit height.
void SetDoorFittings(CBaseSect &section);
// The section's handle code (by the unit's panel code).
QString DoorHandleCode(const CBaseSect &section);
// The hinge code by the unit's closure kind; empty when it has none.
QString DoorHingeCode(const CBaseSect &section);

// The sized code of a "?" price code: the kind's own (ISectionPricing),
// else the base answer.
QString SizedPriceCode(CBaseSect &section, const QString &code);
QString BaseSizedPriceCode(const CBaseSect &section, const QString &code);
// CBaseSect::GetFormulaPriceItem.
priceInfo GetFormulaPriceItem(CBaseSect &section, const QString &code);

// CBaseSect::BuildPriceItems: the accessory-and-part items and the items
// priced apart, with their bill-of-materials lines.
void BuildPriceItems(CBaseSect &section);
// CBaseSect::RebuildPriceItems: the filter sections' items.
void RebuildPriceItems(CBaseSect &section);

// CBaseSect::GetTotalPrice: the section price; -1.0001 for a section not
// calculated or with a missing price (reported for the section's own
// items, through the quiet switch of formula messages).
COleCurrency GetTotalPrice(CBaseSect &section);
// The price of a section held inside another (a recovery's filter bank, a
// multizone's coils): no unit step has evaluated its part quantities, so
// they are evaluated first, as the price items read them.
COleCurrency GetInnerSectionPrice(CBaseSect &section);
// The section's controls share of its last pricing (CBaseSect::GetPrices).
COleCurrency ControlsShare(CBaseSect &section);

// CBaseSect::CalcSectionPrice: the selling price of each item priced apart
// written into the grid (two rows an item, later items above earlier
// ones). layout 0: description column 8, price column 30; 1: description
// column 1; any other layout leaves the rows empty.
void CalcSectionPrice(CBaseSect &section, zolva::platform::CCoreGrid *grid, bool fill, int layout);

// CBaseSect::FillAccessoryPriceGrid: one row per priced accessory and door
// fitting after the grid's last row.
void FillAccessoryPriceGrid(CBaseSect &section, zolva::platform::CCoreGrid *grid);

// CBaseSect::CollectControlItems.
void CollectControlItems(CBaseSect &section, std::vector<infoControlItem> &items);

// CBaseSect::GetTypeName: the section kind's name in the print language.
QString GetTypeName(const CBaseSect &section);
// The section has lines priced apart: its own, or those of the sections it
// holds (a mixing box's linked boxes, a recovery's dampers).
bool HasPriceLines(CBaseSect &section);

} // namespace zolva::pricing
