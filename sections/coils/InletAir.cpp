/*
 * Walks back from a section along its own level until one upstream reports an outlet for the
 * season, and falls back on the design air when none does. InletAt and OutletOf call each other:
 * an electric heater's outlet is built from its own inlet plus DELTA, so the walk starts again
 * from the heater's position. States are built through StateOf or StateOfRatio, which keep
 * relative humidity and humidity ratio in step at the one pressure kBar. Nothing is cached, so an
 * answer follows the sections' present fields.
 */
#include "sections/coils/InletAir.h"

#include "platform/Gas.h"
#include "model/Offer.h"
#include "model/SectionTypes.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/recovery/RecupRotativoSect.h"
#include "sections/recovery/RecupStaticoSect.h"

#include <cmath>

namespace zolva::air {

namespace {

constexpr double kBar = 1.013;
// Winter outdoor air is taken at 80 %, as the heat recoveries take it.
constexpr double kWinterOutdoorRh = 80.0;
// Without a design climate the recoveries' own defaults stand for it.
constexpr double kWinterIndoorT = 20.0, kWinterIndoorRh = 50.0;

// A 0/0 pair counts as not rated, while 0 °C with a real humidity such as 80 % passes. The bounds
// also turn away a NaN humidity.
bool Rated(double t, double rh) { return !(t == 0.0 && rh == 0.0) && rh > 0.0 && rh <= 100.0; }

Season SeasonOfCoil(int type)
{
    return type == SECT_COOLING_COIL || type == SECT_DX_COIL ? Season::Summer : Season::Winter;
}

// A recovery's supply-side outlet; its outdoor inlet when it holds no result.
std::optional<AirState> RecoveryOutlet(const CBaseSect &s, Season season)
{
    const bool winter = season == Season::Winter;
    if (const auto *plate = dynamic_cast<const CRecupStaticoSect *>(&s)) {
        const SRecuResult &r = plate->m_risultato;
        if (winter && Rated(r.tEsterna, r.urEsterna))
            return StateOf(r.tEsterna, r.urEsterna);
        if (!winter && Rated(r.tEsternaEst, r.urEsternaEst))
            return StateOf(r.tEsternaEst, r.urEsternaEst);
        return winter ? StateOf(plate->m_dTempEsterna, plate->m_dUrelEsterna) : StateOf(plate->m_dTempEste, plate->m_dUmEste);
    }
    const auto *rotary = dynamic_cast<const CRecupRotativoSect *>(&s);
    if (!rotary)
        return std::nullopt;
    if (winter && Rated(rotary->m_chosen.supplyOutletTemp, rotary->m_chosen.supplyOutletRh))
        return StateOf(rotary->m_chosen.supplyOutletTemp, rotary->m_chosen.supplyOutletRh);
    if (!winter && Rated(rotary->m_summer.supplyOutletTemp, rotary->m_summer.supplyOutletRh))
        return StateOf(rotary->m_summer.supplyOutletTemp, rotary->m_summer.supplyOutletRh);
    return winter ? StateOf(rotary->m_dTempEsterna, rotary->m_dUrEsterna) : StateOf(rotary->m_dTempEste, rotary->m_dUmEste);
}

// The unit's design air: outdoor for the supply line, indoor for the
// return line (the sections before the split).
std::optional<AirState> DesignAir(const COffer &u, bool returnLine, Season season)
{
    // A dry bulb of exactly -99 marks a unit without a design climate. The return line is answered
    // without this flag in both seasons.
    const bool climate = u.TEMPDRYSUM != -99.0;
    if (season == Season::Summer) {
        if (returnLine)
            return StateOf(u.m_runAround.d4, u.m_runAround.d5);
        if (!climate)
            return std::nullopt;
        const CGas air;
        // The summer design air: its dry bulb with the humidity of its dew point.
        return StateOfRatio(u.TEMPDRYSUM, air.GetHumidityRatio(u.TEMPDEWSUM, 100.0, kBar));
    }
    if (returnLine)
        return StateOf(kWinterIndoorT, kWinterIndoorRh);
    if (!climate)
        return std::nullopt;
    return StateOf(u.TEMPWDRYSUM, kWinterOutdoorRh);
}

} // namespace

AirState StateOf(double t, double rh)
{
    const CGas air;
    return {t, rh, air.GetHumidityRatio(t, rh, kBar)};
}

AirState StateOfRatio(double t, double x)
{
    const CGas air;
    return {t, air.GetRelativeHumidity(t, x, kBar), x};
}

double DryAirMassFlow(double flow, const AirState &state)
{
    const CGas air;
    const double rho = air.GetDensity(state.t, state.rh, kBar);
    // The negated comparisons also catch NaN, which a plain x < 0 would let through.
    if (!(state.x >= 0.0) || !(rho > 0.0) || !std::isfinite(rho))
        return 0.0;
    // flow * rho is the moist mass; dividing by 1 + x/1000 leaves the dry part. 1000 m³/h at 1.2
    // kg/m³ and 10 g/kg give 1200 / 1.01 = 1188 kg/h.
    return flow * rho / (1.0 + state.x / 1000.0);
}

std::optional<AirState> OutletOf(const CBaseSect &s, Season season)
{
    const int type = s.m_nType;
    if (type == SECT_PLATE_RECOVERY || type == SECT_ROTARY_RECOVERY)
        return RecoveryOutlet(s, season);
    if (type == SECT_STEAM_HUMIDIFIER || type == SECT_PACK_HUMIDIFIER || type == SECT_NOZZLE_HUMIDIFIER) {
        const auto *h = dynamic_cast<const CUmidificatore *>(&s);
        if (season != Season::Winter || !h || !h->HasOutletState())
            return std::nullopt;
        return StateOfRatio(h->m_dTgOut, h->m_dXOut);
    }
    // The range test relies on the coil types lying together between these two constants.
    if (type >= SECT_DX_COIL && type <= SECT_ELECTRIC_HEATER) {
        const auto *c = dynamic_cast<const CBatteriaSect *>(&s);
        if (!c || SeasonOfCoil(type) != season || !const_cast<CBatteriaSect *>(c)->IsCalculated())
            return std::nullopt;
        if (type == SECT_ELECTRIC_HEATER) {
            // A heater's rise on the air the unit gives it.
            const auto *heater = static_cast<const CBatteriaElettricaSect *>(c);
            const std::optional<AirState> in = c->m_pOffer ? InletAt(*c->m_pOffer, c->GetPosition(), season) : std::nullopt;
            if (!in)
                return std::nullopt;
            // Dry heating keeps the humidity ratio, so the relative humidity is worked out anew at
            // the higher temperature.
            return StateOfRatio(in->t + heater->DELTA, in->x);
        }
        if (!Rated(c->Tgout, c->Umgout))
            return std::nullopt;
        return StateOf(c->Tgout, c->Umgout);
    }
    return std::nullopt;
}

std::optional<AirState> InletAt(const COffer &u, int position, Season season)
{
    const CBaseSect *me = position >= 1 ? u.GetSection(position - 1) : nullptr;
    if (!me)
        return std::nullopt;
    const int index = position - 1, split = u.PosRipresa;
    for (int i = index - 1; i >= 0; --i) {
        const CBaseSect *up = u.GetSection(i);
        // Sections on the other level are passed over before the split test, so a split lying
        // there does not end the walk.
        if (!up || up->m_bUpperLevel != me->m_bUpperLevel)
            continue;
        if (i == split) {
            // The supply line starts at the split: a recovery hands over its
            // outlet, a mixing box the outdoor air.
            if (up->m_nType == SECT_PLATE_RECOVERY || up->m_nType == SECT_ROTARY_RECOVERY)
                if (auto outlet = RecoveryOutlet(*up, season))
                    return outlet;
            // Nothing beyond the split belongs to the supply line, so the walk ends here and the
            // design air answers.
            break;
        }
        if (auto outlet = OutletOf(*up, season))
            return outlet;
    }
    // With the split at index 3, sections 0 to 2 take indoor air and those from 3 on outdoor air;
    // a negative split puts them all on the supply line.
    return DesignAir(u, split >= 0 && index < split, season);
}

} // namespace zolva::air
