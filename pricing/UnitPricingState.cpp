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

PrintOrderInUse::PrintOrderInUse(const COffer &unit, const zolva::model::PrintOrder &order)
    : m_unit(unit), m_previous(UnitPricingState(unit).printOrder)
{
    UnitPricingState(unit).printOrder = &order;
}

// Asked again: a reset of the unit meanwhile has given it a new state.
PrintOrderInUse::~PrintOrderInUse() { UnitPricingState(m_unit).printOrder = m_previous; }

} // namespace zolva::pricing
