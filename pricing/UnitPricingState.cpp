#include "pricing/UnitPricingState.h"

#include <QHash>

#include <memory>

namespace zolva::pricing {

namespace {

QHash<const COffer *, std::shared_ptr<CUnitPricingState>> &states()
{
    static QHash<const COffer *, std::shared_ptr<CUnitPricingState>> map;
    return map;
}

} // namespace

CUnitPricingState &UnitPricingState(const COffer &unit)
{
    auto &entry = states()[&unit];
    if (!entry)
        entry = std::make_shared<CUnitPricingState>();
    return *entry;
}

void ResetUnitPricingState(const COffer &unit) { states()[&unit] = std::make_shared<CUnitPricingState>(); }

} // namespace zolva::pricing
