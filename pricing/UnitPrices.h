#pragma once

// The unit's price operations (COffer): lookups in its price list, its
// multipliers, the access rule of the internal price detail and the frame
// profile measures of the production drawing. A unit of execution type 3
// is priced from the second list, every other from the first.

#include "platform/OleCurrency.h"

#include <QString>

class COffer;
struct priceInfo;

namespace zolva::pricing {

// COffer::IsSecondPriceList(false).
bool IsSecondPriceList(const COffer &unit);

// COffer::LookupPriceRecord: fills price, quantity 1.0, price code,
// article code, text id, weight and the two further numbers, and -1 in
// m_nExtraA and m_nExtraB; the other fields keep their values. False, and
// the item untouched, for a code the list lacks.
bool LookupPriceRecord(const COffer &unit, const QString &code, priceInfo &item);
// COffer::LookupPrice.
bool LookupPrice(const COffer &unit, const QString &code, COleCurrency &price);

// COffer::GetUnitMultiplier: MOLTCENTRALI of the brand and the unit's list.
double GetUnitMultiplier(const COffer &unit);
// COffer::LoadMachineMultiplier: sets Moltiplicatore (-1.0 without a row or
// without a machine).
void LoadMachineMultiplier(COffer &unit);

// COffer::HasInternalAccess: the rule of InternalAccessAllowed over the
// installation's internal-use text and the user levels of the machine-wide
// store.
bool HasInternalAccess(const COffer &unit);

// COffer::GetProgramVersion: the first program version text with false
// (stored as VERSIONEPROGRAMMA), the second with true; COffer::GetXmlVersion:
// the XML file version with false, the XML price version with true.
QString GetProgramVersion(bool second);
QString GetXmlVersion(bool prices);

// COffer::GetFrameProfileWidth (mm) and GetFrameProfileDepth (panel
// thickness plus 20 mm).
double GetFrameProfileWidth();
double GetFrameProfileDepth(const COffer &unit);

} // namespace zolva::pricing
