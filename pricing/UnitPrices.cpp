#include "pricing/UnitPrices.h"

#include "platform/AppState.h"
#include "model/Offer.h"
#include "model/SectionRecords.h"
#include "platform/UserLevels.h"
#include "pricing/PriceLookups.h"

namespace zolva::pricing {

bool IsSecondPriceList(const COffer &unit) { return unit.ESECUZIONE == 3; }

bool LookupPriceRecord(const COffer &unit, const QString &code, priceInfo &item)
{
    const PriceRow *row = FindPriceRow(IsSecondPriceList(unit), code);
    if (!row)
        return false;
    item.m_curPrice = row->price;
    item.m_dQuantity = 1.0;
    item.m_strPriceCode = row->priceCode;
    item.m_strArticleCode = row->articleCode;
    item.m_nTextId = row->textId;
    item.m_dWeightPerUnit = row->weight;
    item.m_dExtra1 = row->extra1;
    item.m_dExtra2 = row->extra2;
    item.m_nExtraA = -1;
    item.m_nExtraB = -1;
    return true;
}

bool LookupPrice(const COffer &unit, const QString &code, COleCurrency &price)
{
    const PriceRow *row = FindPriceRow(IsSecondPriceList(unit), code);
    if (!row)
        return false;
    price = row->price;
    return true;
}

double GetUnitMultiplier(const COffer &unit) { return UnitMultiplier(AppState().m_nBrand, IsSecondPriceList(unit)); }

void LoadMachineMultiplier(COffer &unit)
{
    unit.Moltiplicatore =
        MachineMultiplier(unit.IDMacchina, unit.IDMacchinaReale, AppState().m_nBrand, IsSecondPriceList(unit));
}

bool HasInternalAccess(const COffer &unit)
{
    return InternalAccessAllowed(unit.GetSectionCount(), AppState().m_strInternalUse, zolva::platform::ReadUserLevels(),
                                 unit.ESECUZIONE, AppState().m_nBrand);
}

QString GetProgramVersion(bool second) { return second ? AppState().m_strDBVer : AppState().m_strExeVer; }
QString GetXmlVersion(bool prices) { return prices ? AppState().m_strPriceXmlVersion : AppState().m_strXmlVersion; }

double GetFrameProfileWidth() { return 50.0; }
double GetFrameProfileDepth(const COffer &unit) { return unit.GetPanelThickness(true) + 20.0; }

} // namespace zolva::pricing
