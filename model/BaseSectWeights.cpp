// Sheet-metal weights and actuator figures of a section.

#include "model/BaseSect.h"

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
    const std::vector<CQuotaLamiera> &parts = m_arrSheetParts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // A unit's weighing walks every part of every section several
        // times. Most parts weigh nothing: passed over without reading their
        // catalogue half, unless Exists() would have said their values are
        // short. The halves of the others lie apart on the heap: each is
        // asked for some parts ahead.
        constexpr std::size_t kAhead = 8;
        if (i + kAhead < parts.size() && parts[i + kAhead].m_dWeight > 0.0)
            __builtin_prefetch(&parts[i + kAhead].spec().m_nKind);
        const CQuotaLamiera &part = parts[i];
        if (!(part.m_dWeight > 0.0) && (part.m_arrValues.empty() || part.m_arrValues.size() > CQuotaLamiera::kExistsValue))
            continue;
        if (!IsExcludedKind(part.spec().m_nKind) && part.Exists() && part.m_dWeight > 0.0)
            total += part.m_dWeight;
    }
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
