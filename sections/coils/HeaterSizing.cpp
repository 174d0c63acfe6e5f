#include "sections/coils/HeaterSizing.h"

#include "model/Offer.h"
#include "platform/Helpers.h"
#include "platform/Gas.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/InletAir.h"
#include "sections/common/InputRanges.h"

#include <cmath>

namespace zolva::coils {

namespace {

constexpr double kBar = 1.013;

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

// The air the heater warms: its inlet state and its dry air, kg/s.
struct HeatedAir {
    double t = 0.0, x = 0.0; // degC, kg/kg of dry air
    double dryAir = 0.0;     // kg/s
};

HeatedAir AirOf(const CBatteriaElettricaSect &heater)
{
    const zolva::air::AirState in = zolva::air::StateOfRatio(heater.Tgin, heater.InletHumidityRatio());
    const double flow = heater.AirFlow();
    return {in.t, in.x / 1000.0, flow > 0.0 ? zolva::air::DryAirMassFlow(flow, in) / 3600.0 : 0.0};
}

// J/(kg K) per kg of the dry air, over a rise from the inlet: the moist
// air's heat capacity at the mean temperature.
double HeatCapacity(const HeatedAir &a, double rise)
{
    const CGas air;
    const double mean = a.t + rise / 2.0;
    const double rh = zolva::air::StateOfRatio(mean, a.x * 1000.0).rh;
    return air.GetSpecificHeat(mean, rh, kBar) * (1.0 + a.x);
}

// kW that raise the air by `rise` K.
double PowerFor(const HeatedAir &a, double rise) { return a.dryAir * HeatCapacity(a, rise) * rise / 1000.0; }

// K that `kw` raise the air by (0 without air to heat).
double RiseFor(const HeatedAir &a, double kw)
{
    if (!(a.dryAir > 0.0))
        return 0.0;
    // The heat capacity barely moves with the mean temperature: a few steps
    // settle the rise far below its 0.01 K.
    double rise = 0.0;
    for (int i = 0; i < 4; ++i) {
        const double capacity = a.dryAir * HeatCapacity(a, rise) / 1000.0; // kW/K
        if (!(capacity > 0.0))
            return 0.0;
        rise = kw / capacity;
    }
    return std::isfinite(rise) ? rise : 0.0;
}

} // namespace

double HeaterRise(const CBatteriaElettricaSect &heater)
{
    if (heater.potenza == 0.0)
        return heater.DELTA;
    return RoundValue(RiseFor(AirOf(heater), heater.potenza), 2);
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
    const HeatedAir air = AirOf(heater);
    if (heater.potenza == 0.0)
        heater.potenza = RoundValue(PowerFor(air, heater.DELTA), 2);
    else
        heater.DELTA = RoundValue(RiseFor(air, heater.potenza), 2);
    if (heater.m_pOffer)
        heater.m_pOffer->ResetPrices();
    heater.HeaterCalculated = heater.DELTA > 0.0;
    return check;
}

} // namespace zolva::coils
