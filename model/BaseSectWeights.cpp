// Sheet-metal weights, price items and actuator figures of a section.

#include "model/BaseSect.h"

#include "model/EngineHooks.h"
#include "model/Offer.h"

#include <cmath>

namespace {
// Kinds weighed again from their material formula.
bool IsReweighedKind(int kind) { return kind == 2 || kind == 3 || kind > 99; }
// Kinds left out of the stored sheet-metal weight.
bool IsExcludedKind(int kind) { return kind == 2 || kind == 4 || kind == 5 || kind > 99; }
// kg/dm³: aluminium (material 2), steel otherwise.
double Density(int material) { return material == 2 ? 2.7 : 7.9; }
} // namespace

double CBaseSect::CalcSheetMetalWeights()
{
    if (!IsCalculated())
        return 0.0;
    double total = 0.0;
    for (CQuotaLamiera &part : m_arrSheetParts) {
        if (!part.Exists())
            continue;
        if (IsReweighedKind(part.spec().m_nKind)) {
            int material = int(std::trunc(EvaluateCatalogueFormula(part.spec().m_strMaterial)));
            const double t = part.spec().m_dThickness == -1.0 && m_pOffer ? m_pOffer->GetSheetThickness(material, 1)
                                                                  : part.spec().m_dThickness;
            if (m_pOffer) {
                if (material == -1)
                    material = m_pOffer->Viteria;
                else if (material == -2)
                    material = m_pOffer->matBacinella;
            }
            part.m_dWeight = part.m_dArea * t * Density(material);
        }
        total += part.m_dWeight;
    }
    return total;
}

double CBaseSect::GetSheetMetalWeight()
{
    if (!IsCalculated())
        return 0.0;
    double total = 0.0;
    for (const CQuotaLamiera &part : m_arrSheetParts)
        if (!IsExcludedKind(part.spec().m_nKind) && part.Exists() && part.m_dWeight > 0.0)
            total += part.m_dWeight;
    return total;
}

double CBaseSect::GetActuatorValue(const priceInfo &item, const QString &code, int mode) const
{
    if (!code.contains(QLatin1String("SERVOCOMANDO")))
        return 0.0;
    if (mode == 0)
        return item.m_dQuantity;
    if (mode == 1)
        return double(item.m_nTextId);
    return 0.0;
}

void CBaseSect::LoadPriceItems(const QStringList &codes, int, bool secondList)
{
    if (codes.isEmpty())
        return;
    const int nSecond = int(m_arrAccessoryPriceItems.size());
    if (secondList)
        m_arrArticleCodes.resize(nSecond);
    else
        m_arrArticleCodes.resize(m_arrArticleCodes.size() + qsizetype(m_arrPriceItems.size()));
    // The first list's texts follow the second list's.
    const int textBase = secondList ? 0 : nSecond;

    for (int i = 0; i < codes.size(); ++i) {
        const QString &code = codes.at(i);
        priceInfo &item = secondList ? m_arrAccessoryPriceItems.at(size_t(i)) : m_arrPriceItems.at(size_t(i));
        item.m_dLoadedWeight = 0.0;
        if (code == QLatin1String("-1")) {
            if (secondList)
                item.m_curPrice = COleCurrency();
            else
                item.SetPrice(COleCurrency());
            item.m_nBomLine = -1;
            item.m_nTextId = -1;
            continue;
        }
        priceInfo record;
        if (!m_pOffer || !PricingHooks().LookupPriceRecord(*m_pOffer, code, record)) {
            item.m_curPrice = MissingPriceMarker();
            // The missing-price message names the code the list lacks.
            item.m_strItemCode = code;
            m_arrArticleCodes[textBase + i].clear();
            continue;
        }
        if (secondList) {
            item.m_curPrice = record.m_curPrice;
            item.m_strPriceCode = record.m_strPriceCode;
            item.m_dQuantity = GetAccessoryQuantity(code);
        } else {
            item.SetPrice(record.m_curPrice);
        }
        m_arrArticleCodes[textBase + i] = record.m_strArticleCode;
        item.m_dLoadedWeight = record.m_dWeightPerUnit;
        if (record.m_nTextId > 0) {
            AddBomLineByTextId(record.m_nTextId, &record, &record.m_strArticleCode, &code, item.m_dQuantity);
            item.m_nBomLine = std::int16_t(m_arrBomLines.size() - 1);
            item.m_nTextId = record.m_nTextId;
        } else {
            item.m_nBomLine = -1;
            item.m_nTextId = -1;
        }
    }
    // The extra weight is that of the rows the section's items now come
    // from: pricing again, by whatever road, rebuilds it and never adds to it.
    m_dExtraWeight = 0.0;
    for (const auto *items : {&m_arrPriceItems, &m_arrAccessoryPriceItems})
        for (const priceInfo &priced : *items)
            m_dExtraWeight += priced.m_dLoadedWeight;
}
