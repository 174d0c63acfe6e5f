#pragma once

// The unit's structure prices (COffer): the load of its 24 structure
// components and of the edition parameters, the roof and drip-tray prices
// and the sheet codes. What the offer has no member for is kept in the
// unit's pricing state (UnitPricingState.h).

#include "platform/OleCurrency.h"

#include <QString>
#include <QVariantList>

class COffer;
struct infoCompStrut;

namespace zolva::pricing {

// COffer::GetProfileCodeSuffix.
QString GetProfileCodeSuffix(const COffer &unit);
// COffer::GetSheetCode: the thickness selectors -1, -2, -3 and the material
// selectors -1 (Viteria) and -2 (matBacinella) resolved first.
QString GetSheetCode(const COffer &unit, int material, double thickness);
// COffer::FindSheetPriceCode: the code of the sheet-price entry of that
// material and thickness; empty without one.
QString FindSheetPriceCode(const COffer &unit, int material, double thickness);

// COffer::LoadPelvaMultipliers: the edition parameters of the brand and the
// unit's list into the catalogue block CatalogueBlocks().m_dMoltPelva.
void LoadPelvaMultipliers(const COffer &unit);
// COffer::LoadStructurePrices.
void LoadStructurePrices(COffer &unit);
// The record of one [COMPONENTI STRUTTURA] row, columns by number.
void ReadStructureComponentRow(const QVariantList &row, infoCompStrut &record);

// COffer::GetRoofPrice (the roof row is read from the second prices
// database whatever the unit's list, as the catalogue keeps it there).
COleCurrency GetRoofPrice(COffer &unit, int material, double area, bool addToWeight);
// COffer::GetDripTrayPrice: -1.0001 when a tray row is missing.
COleCurrency GetDripTrayPrice(COffer &unit, int material, double area, double *weight, bool addZincTray);

} // namespace zolva::pricing
