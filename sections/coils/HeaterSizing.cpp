#include "sections/coils/HeaterSizing.h"

#include "model/Offer.h"
#include "platform/Helpers.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/common/InputRanges.h"

namespace zolva::coils {

namespace {

constexpr double kDensity = 1.2, kCp = 0.24, kKcalPerKw = 860.0;

// The outlet of the farthest rated heating water coil before the heater,
// down to the split position or the first section; 0 for none.
double UpstreamOutlet(const CBatteriaElettricaSect &heater)
{
    COffer *unit = heater.m_pOffer;
    if (!unit)
        return 0.0;
    double outlet = 0.0;
    for (int i = heater.m_nPosition - 2; i >= 0; --i) {
        CBaseSect *s = unit->GetSection(i);
        if (s && s->m_nType == SECT_HEATING_COIL && s->IsCalculated())
            if (const auto *coil = dynamic_cast<const CBatteriaSect *>(s))
                outlet = coil->Tgout;
        if (i == 0 || i == unit->PosRipresa)
            break;
    }
    return outlet;
}

} // namespace

double HeaterRise(const CBatteriaElettricaSect &heater)
{
    if (heater.potenza == 0.0)
        return heater.DELTA;
    const double flow = heater.AirFlow();
    if (flow <= 0.0)
        return 0.0;
    return RoundValue(heater.potenza * kKcalPerKw / (flow * kDensity * kCp), 2);
}

HeaterCheck CheckHeaterInputs(const CBatteriaElettricaSect &heater, unsigned userLevel)
{
    if (heater.potenza == 0.0 && heater.DELTA == 0.0)
        return {false, 0};
    // A power or a rise that is no figure, negative or past any heater's is
    // refused before anything is sized.
    using namespace zolva::sections::ranges;
    if (!zolva::sections::AllInRange({{heater.potenza, kHeaterPower}, {heater.DELTA, kHeaterRise}}))
        return {false, zolva::sections::kInputOutOfRangeTextId};
    // Without an air flow nothing can be sized.
    if (heater.AirFlow() <= 0.0)
        return {false, 0};
    const double rise = HeaterRise(heater);
    COffer *unit = heater.m_pOffer;
    if (unit && unit->IsExecutionType3(false))
        return {rise <= 30.0, 0};
    const double outlet = rise + UpstreamOutlet(heater);
    if (outlet >= 85.0)
        return {userLevel >= 10, 130760};
    if (outlet >= 50.0 && heater.HasNoFanUpstream())
        return {true, 30120};
    return {true, 0};
}

HeaterCheck SizeHeater(CBatteriaElettricaSect &heater, unsigned userLevel)
{
    heater.TakeUnitInlet();
    const HeaterCheck check = CheckHeaterInputs(heater, userLevel);
    heater.HeaterCalculated = false;
    if (!check.accepted)
        return check;
    const double m = heater.AirFlow() * kDensity;
    if (heater.potenza == 0.0)
        heater.potenza = RoundValue(heater.DELTA * kCp * m / kKcalPerKw, 2);
    else
        heater.DELTA = RoundValue(heater.potenza * kKcalPerKw / (m * kCp), 2);
    if (heater.m_pOffer)
        heater.m_pOffer->ResetPrices();
    heater.HeaterCalculated = heater.DELTA > 0.0;
    return check;
}

} // namespace zolva::coils
