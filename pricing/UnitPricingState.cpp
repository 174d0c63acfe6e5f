#include "pricing/UnitPricingState.h"

#include <memory>

namespace zolva::pricing {

// Only this engine puts a state into the unit.
CUnitPricingState &UnitPricingState(const COffer &unit)
{
    if (!unit.m_pPricingState)
        unit.m_pPricingState = std::make_unique<CUnitPricingState>();
    return static_cast<CUnitPricingState &>(*unit.m_pPricingState);
}

void ResetUnitPricingState(const COffer &unit) { unit.m_pPricingState = std::make_unique<CUnitPricingState>(); }

} // namespace zolva::pricing
