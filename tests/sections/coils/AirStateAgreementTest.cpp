// The air states the program shows against the moist-air formulation of
// the ASHRAE Handbook (tests/support/AshraePsychrometrics): the coils rated
// by the demo's coil library and the humidifiers' outlets, over a table of
// duties with inlets below 0 degC among them. Each outlet must be one
// state: its humidity ratio the inlet's plus what the process adds or
// removes, its enthalpy the inlet's plus what the process brings, its
// relative humidity that of its temperature and humidity ratio.
//
// The program's saturation line is Hyland-Wexler's itself (over ice below
// 0 degC), to rounding; the older two-constant fit, up to 0.51 % off from 0
// to 50 degC and 0.92 % below 0, fails here. Each outlet is held to 0.2 RH
// points of the reference state: the inlet's humidity ratio the line gives
// from its relative humidity, the outlet's relative humidity over its
// saturation pressure, at the temperature it shows (the temperature is held
// to the reference's on its own). An adiabatic humidifier evaporates what
// the enthalpy lets it: the program's vapour enthalpy, (595 + 0.46 t) kcal
// per kg, is 0.4 % under ASHRAE's 2501 + 1.86 t kJ/kg, and its outlet holds
// that share more of the evaporated water. The raw difference to the
// reference and the rest after the fit are both printed at the end.

#include "sections/common/SupplierLibraries.h"
#include "platform/Gas.h"
#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "platform/Messages.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilRating.h"
#include "sections/coils/CondRating.h"
#include "sections/coils/DxRating.h"
#include "sections/coils/HeaterSizing.h"
#include "sections/humidifiers/Umidificatore.h"
#include "support/AshraePsychrometrics.h"
#include "support/TestSections.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

namespace ashrae = zolva::test::ashrae;

namespace {

constexpr double kPa = 101300.0; // 1.013 bar, the program's pressure
constexpr double kBar = 1.013;

// The program's saturation pressure over Hyland-Wexler's at t, less 1.
double FitShare(double t)
{
    const CGas air;
    return air.GetSaturationPressure(t) * 1000.0 / ashrae::SaturationPressure(t) - 1.0;
}

// Rounding only: a larger share is a fault of the gas model, not a
// difference this test may carry.
double DocumentedFitShare(double) { return 1e-9; }

// Largest differences found over every duty, printed at the end of the suite.
struct Agreement {
    int duties = 0;
    double rh = 0, rest = 0, x = 0, h = 0, t = 0;
};
Agreement g_agreement;

class AgreementSummary : public ::testing::Environment {
public:
    void TearDown() override
    {
        const Agreement &a = g_agreement;
        if (a.duties > 0)
            std::printf("%d outlets, largest differences to the reference: %.3f RH points (%.3f after the saturation "
                        "fit), %.3f g/kg, %.3f kJ/kg, %.3f K\n",
                        a.duties, a.rh, a.rest, a.x, a.h, a.t);
    }
};
[[maybe_unused]] ::testing::Environment *const g_summary = ::testing::AddGlobalTestEnvironment(new AgreementSummary);

// The program's vapour enthalpy, kJ/kg.
double ProgramVapourEnthalpy(double t) { return (595.0 + 0.46 * t) * 4.185; }

// The program's outlet (t, rh %) against the reference's (tRef, wRef
// kg/kg) for a duty whose reference inlet holds wIn kg/kg at tIn; an
// adiabatic duty evaporates wRef - wIn.
void ExpectAgrees(const char *duty, double tIn, double wIn, double t, double rh, double tRef, double wRef,
                  bool adiabatic = false)
{
    SCOPED_TRACE(duty);
    const double shareIn = FitShare(tIn), shareOut = FitShare(t);
    ASSERT_LE(std::fabs(shareIn), DocumentedFitShare(tIn)) << tIn;
    ASSERT_LE(std::fabs(shareOut), DocumentedFitShare(t)) << t;
    const CGas air;
    const double x = air.GetHumidityRatio(t, rh, kBar);                       // g/kg
    const double h = air.GetEnthalpy(t, x / 1000.0, kBar) / 1000.0;          // kJ/kg
    const double rhRef = 100.0 * ashrae::RelativeHumidity(tRef, wRef, kPa);
    const double hRef = ashrae::Enthalpy(tRef, wRef);
    // The same process on the fit's inlet moisture, shown over the fit's
    // saturation pressure.
    double wFit = wRef + wIn * shareIn;
    if (adiabatic)
        wFit += (wRef - wIn) * (ashrae::VapourEnthalpy(t) / ProgramVapourEnthalpy(t) - 1.0);
    const double rhFit = 100.0 * ashrae::RelativeHumidity(t, wFit, kPa) / (1.0 + shareOut);
    EXPECT_NEAR(rh, rhFit, 0.2) << "reference " << rhRef;
    EXPECT_NEAR(x, 1000.0 * wFit, 0.02);
    EXPECT_NEAR(h, hRef, 0.35);
    EXPECT_NEAR(t, tRef, 0.05);
    Agreement &a = g_agreement;
    ++a.duties;
    a.rh = std::max(a.rh, std::fabs(rh - rhRef));
    a.rest = std::max(a.rest, std::fabs(rh - rhFit));
    a.x = std::max(a.x, std::fabs(x - 1000.0 * wRef));
    a.h = std::max(a.h, std::fabs(h - hRef));
    a.t = std::max(a.t, std::fabs(t - tRef));
    std::printf("%-38s t %6.2f/%6.2f  rh %6.2f/%6.2f (fit %6.2f)  x %6.3f/%6.3f  h %6.2f/%6.2f\n", duty, t, tRef, rh,
                rhRef, rhFit, x, 1000.0 * wRef, h, hRef);
}

// As the program creates them: the kinds of their own keep their
// constructors' geometry, a water coil takes its type's.
std::unique_ptr<CBaseSect> CreateCoil(int type)
{
    switch (type) {
    case SECT_DX_COIL: return std::make_unique<CBatteriaEvapSect>();
    case SECT_CONDENSER_COIL: return std::make_unique<CBatteriaCondSect>();
    case SECT_ELECTRIC_HEATER: return std::make_unique<CBatteriaElettricaSect>();
    default: break;
    }
    auto coil = std::make_unique<CBatteriaSect>();
    coil->SetCoilType(type);
    return coil;
}

class AirStates : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (int type = SECT_DX_COIL; type <= SECT_ELECTRIC_HEATER; ++type)
            SetSectionCreator(type, &CreateCoil);
    }
    // Each duty in a unit of its own: a coil takes a coil upstream's outlet.
    template <class T> T *Add(int type)
    {
        unit = std::make_unique<COffer>();
        unit->IDMacchina = 4;
        unit->IDMacchinaReale = 104;
        unit->Base = unit->Baserip = 1770;
        unit->Altezza = unit->AltezzaRip = 1340;
        unit->Alt1 = unit->Alt1Rip = 1200;
        unit->Base1 = unit->Base1Rip = 1650;
        unit->Portata = unit->Portatarip = 10000;
        unit->Velgas = unit->VelgasRip = 10000 / 3600.0 / (1.65 * 1.2);
        auto *s = dynamic_cast<T *>(unit->AddSection(type, -1));
        unit->UpdateSectionLayout(false);
        s->Calculate(unit->IDMacchina);
        return s;
    }
    zolva::test::ScopedTestSections sections;
    zolva::platform::MessageRecorder boxes;
    std::unique_ptr<COffer> unit;
};

} // namespace

// Heated air keeps its humidity ratio exactly; the relative humidity of its
// outlet follows from it (never a rounded whole percent).
TEST_F(AirStates, WaterAndSteamHeatingCoilsKeepTheirMoisture)
{
    ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    struct Duty {
        const char *name;
        bool steam;
        double tIn, rhIn, tOut;
    } duties[] = {
        {"hot water -10 degC 80 % to 22", false, -10.0, 80.0, 22.0},
        {"hot water -5 degC 90 % to 30", false, -5.0, 90.0, 30.0},
        {"hot water 5 degC 60 % to 35", false, 5.0, 60.0, 35.0},
        {"steam 3 bar -15 degC 90 % to 25", true, -15.0, 90.0, 25.0},
        {"steam 3 bar -5 degC 80 % to 30", true, -5.0, 80.0, 30.0},
        {"steam 3 bar 10 degC 50 % to 40", true, 10.0, 50.0, 40.0},
    };
    for (const Duty &d : duties) {
        SCOPED_TRACE(d.name);
        auto *c = d.steam ? Add<CBatteriaSect>(SECT_CONDENSER_COIL) : Add<CBatteriaSect>(SECT_HEATING_COIL);
        c->Tgin = d.tIn;
        c->Umgin = d.rhIn;
        c->TipoUmgin = 1;
        c->TipoPotenza = 3;
        c->m_dDesignValue = d.tOut;
        bool rated = false;
        if (auto *cond = dynamic_cast<CBatteriaCondSect *>(c)) {
            cond->TipoLiq = 9;
            cond->m_dFluidPressure = 3.0;
            cond->Tlin = 130.0;
            zolva::coils::CondFormState s;
            zolva::coils::CCondRating rating(*cond, zolva::coils::LoadedCoilLibrary());
            rated = rating.Run(s);
            EXPECT_TRUE(rated) << (rating.MessageIds().isEmpty() ? 0 : rating.MessageIds().back());
        } else {
            c->Tlin = 80.0;
            c->Tlout = 60.0;
            zolva::coils::CoilFormState s;
            zolva::coils::CCoilRating rating(*c, zolva::coils::LoadedCoilLibrary());
            rated = rating.Run(s);
        }
        ASSERT_TRUE(rated);
        ASSERT_GT(c->Tgout, d.tIn);
        const double w = ashrae::HumidityRatioAt(d.tIn, d.rhIn / 100.0, kPa);
        ExpectAgrees(d.name, d.tIn, w, c->Tgout, c->Umgout, c->Tgout, w);
        const CGas air;
        EXPECT_NEAR(air.GetHumidityRatio(c->Tgout, c->Umgout, kBar), air.GetHumidityRatio(d.tIn, d.rhIn, kBar), 1e-9);
    }
}

// A cooled coil's outlet holds the moisture its rating left: one state at
// the outlet temperature the form shows.
TEST_F(AirStates, CoolingWaterAndDirectExpansionCoilsCondense)
{
    ASSERT_TRUE(zolva::suppliers::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    struct Duty {
        const char *name;
        bool dx;
        double tIn, rhIn, tOut;
    } duties[] = {
        {"chilled water 27 degC 50 % to 13", false, 27.0, 50.0, 13.0},
        {"chilled water 32 degC 60 % to 14", false, 32.0, 60.0, 14.0},
        {"direct expansion 28 degC 55 % to 14", true, 28.0, 55.0, 14.0},
        {"direct expansion 35 degC 40 % to 16", true, 35.0, 40.0, 16.0},
    };
    for (const Duty &d : duties) {
        SCOPED_TRACE(d.name);
        auto *c = d.dx ? Add<CBatteriaSect>(SECT_DX_COIL) : Add<CBatteriaSect>(SECT_COOLING_COIL);
        c->Tgin = d.tIn;
        c->Umgin = d.rhIn;
        c->TipoUmgin = 1;
        c->TipoPotenza = 3;
        c->m_dDesignValue = d.tOut;
        c->PassoAlette = 2.5;
        bool rated = false;
        if (auto *dx = dynamic_cast<CBatteriaEvapSect *>(c)) {
            dx->Tlin = 5.0;
            dx->Tlout = 45.0;
            zolva::coils::DxFormState s;
            zolva::coils::CDxRating rating(*dx, zolva::coils::LoadedCoilLibrary());
            rated = rating.Run(s);
        } else {
            c->Tlin = 7.0;
            c->Tlout = 12.0;
            zolva::coils::CoilFormState s;
            zolva::coils::CCoilRating rating(*c, zolva::coils::LoadedCoilLibrary());
            rated = rating.Run(s);
        }
        ASSERT_TRUE(rated);
        const CGas air;
        const double xIn = air.GetHumidityRatio(d.tIn, d.rhIn, kBar);
        const double xOut = air.GetHumidityRatio(c->Tgout, c->Umgout, kBar);
        ASSERT_LT(xOut, xIn) << "the duty condenses";
        // The reference takes the moisture the coil removed and the
        // temperature it shows.
        const double wIn = ashrae::HumidityRatioAt(d.tIn, d.rhIn / 100.0, kPa);
        ExpectAgrees(d.name, d.tIn, wIn, c->Tgout, c->Umgout, c->Tgout, wIn - (xIn - xOut) / 1000.0);
    }
}

// The heater on its inlet air: one sensible state, the moisture kept, its
// power the enthalpy rise of the inlet's dry air at its real density
// (ASHRAE's specific volume of moist air), both ways of sizing it, within
// the program's heat capacity of moist air (up to 0.25 % above ASHRAE's).
TEST_F(AirStates, ElectricHeaterRise)
{
    struct Duty {
        const char *name;
        double tIn, rhIn, kw, rise;
    } duties[] = {
        {"heater -12 degC 85 %, 60 kW", -12.0, 85.0, 60.0, 0.0},
        {"heater 15 degC 70 %, 30 kW", 15.0, 70.0, 30.0, 0.0},
        {"heater -20 degC 90 %, 25 K", -20.0, 90.0, 0.0, 25.0},
        {"heater 30 degC 40 %, 8 K", 30.0, 40.0, 0.0, 8.0},
    };
    for (const Duty &d : duties) {
        SCOPED_TRACE(d.name);
        auto *h = Add<CBatteriaElettricaSect>(SECT_ELECTRIC_HEATER);
        h->Tgin = d.tIn;
        h->Umgin = d.rhIn;
        h->potenza = d.kw;
        h->DELTA = d.rise;
        ASSERT_TRUE(zolva::coils::SizeHeater(*h, 0).accepted);
        const double w = ashrae::HumidityRatioAt(d.tIn, d.rhIn / 100.0, kPa);
        const double dryAir = unit->GetAirflowAt(h->GetPosition()) / 3600.0 / ashrae::SpecificVolume(d.tIn, w, kPa);
        if (d.kw > 0.0) {
            const double tRef = ashrae::TemperatureFromEnthalpy(ashrae::Enthalpy(d.tIn, w) + d.kw / dryAir, w);
            EXPECT_NEAR(d.tIn + h->DELTA, tRef, 0.005 + 0.003 * h->DELTA);
        } else {
            const double kw = dryAir * (ashrae::Enthalpy(d.tIn + d.rise, w) - ashrae::Enthalpy(d.tIn, w));
            EXPECT_NEAR(h->potenza, kw, 0.005 + 0.003 * kw);
        }
        const double tOut = d.tIn + h->DELTA;
        const CGas air;
        ExpectAgrees(d.name, d.tIn, w, tOut, air.GetRelativeHumidity(tOut, air.GetHumidityRatio(d.tIn, d.rhIn, kBar), kBar),
                     tOut, w);
    }
}

// A steam humidifier's outlet carries all the steam (at 1.2 kg/m3 of air)
// and the steam's enthalpy at 100 degC: near-isothermal, a few tenths of a
// kelvin warmer. The form's delta x is that moisture rise.
TEST(SteamOutlet, CarriesTheSteamAndItsEnthalpy)
{
    struct Duty {
        double tIn, rhIn, flow, airflow;
    } duties[] = {
        {20.0, 30.0, 10.0, 5000.0}, {22.0, 35.0, 30.0, 5000.0}, {20.0, 20.0, 60.0, 5000.0},
        {18.0, 40.0, 45.0, 12000.0}, {25.0, 25.0, 60.0, 8000.0},
    };
    for (const Duty &d : duties) {
        char name[64];
        std::snprintf(name, sizeof name, "steam %.0f kg/h into %.0f degC %.0f %%", d.flow, d.tIn, d.rhIn);
        CUmidifVapore s;
        s.SetAccessoryValue(78, 210);
        s.m_dTgIn = d.tIn;
        s.m_dUmIn = d.rhIn;
        s.m_dDeltaX = d.flow * 1000.0 / (d.airflow * 1.2);
        ASSERT_TRUE(s.CalcOutletState()) << name;
        const double m = d.airflow * 1.2; // kg/h of dry air
        const double wIn = ashrae::HumidityRatioAt(d.tIn, d.rhIn / 100.0, kPa);
        const double w = wIn + d.flow / m;
        const double h = ashrae::Enthalpy(d.tIn, wIn) + d.flow / m * ashrae::VapourEnthalpy(100.0);
        const double tRef = ashrae::TemperatureFromEnthalpy(h, w);
        EXPECT_GT(s.m_dTgOut, d.tIn) << name;
        ExpectAgrees(name, d.tIn, wIn, s.m_dTgOut, s.m_dUmOut, tRef, w);
        const CGas air;
        EXPECT_NEAR(s.m_dXOut - air.GetHumidityRatio(d.tIn, d.rhIn, kBar), s.m_dDeltaX, 1e-9) << name;
    }
}

// Pack and nozzle humidifiers: adiabatic, their temperature the efficiency's
// share of the way to the inlet's wet bulb.
TEST(AdiabaticOutlet, PackAndNozzlesAtTheirEfficiencies)
{
    struct Duty {
        const char *name;
        int type, option, value;
        double efficiency, tIn, rhIn;
    } duties[] = {
        {"pack 100 mm 50 %, 30 degC 30 %", SECT_PACK_HUMIDIFIER, 118, 678, 50.0, 30.0, 30.0},
        {"pack 300 mm 85 %, 24 degC 20 %", SECT_PACK_HUMIDIFIER, 118, 819, 85.0, 24.0, 20.0},
        {"nozzles single tube 45 %, 20 degC 40 %", SECT_NOZZLE_HUMIDIFIER, 76, 677, 45.0, 20.0, 40.0},
        {"nozzles double tube 70 %, 35 degC 15 %", SECT_NOZZLE_HUMIDIFIER, 76, 206, 70.0, 35.0, 15.0},
    };
    for (const Duty &d : duties) {
        std::unique_ptr<CUmidificatore> s;
        if (d.type == SECT_PACK_HUMIDIFIER)
            s = std::make_unique<CUmidifPacco>();
        else
            s = std::make_unique<CUmidifUgelli>();
        s->SetAccessoryValue(d.option, d.value);
        ASSERT_DOUBLE_EQ(s->AdiabaticEfficiency(), d.efficiency) << d.name;
        s->m_dTgIn = d.tIn;
        s->m_dUmIn = d.rhIn;
        ASSERT_TRUE(s->CalcAdiabaticOutlet(s->AdiabaticEfficiency())) << d.name;
        const double wIn = ashrae::HumidityRatioAt(d.tIn, d.rhIn / 100.0, kPa);
        const double h = ashrae::Enthalpy(d.tIn, wIn);
        const double tRef = d.tIn - d.efficiency / 100.0 * (d.tIn - ashrae::WetBulb(d.tIn, wIn, kPa));
        // The wet bulb of the psychrometric equation against the
        // saturation of the inlet's enthalpy: within 0.1 K of each other.
        EXPECT_NEAR(s->m_dTgOut, tRef, 0.1 * d.efficiency / 100.0 + 0.05) << d.name;
        const CGas air;
        ExpectAgrees(d.name, d.tIn, wIn, s->m_dTgOut, s->m_dUmOut, s->m_dTgOut,
                     (h - 1.006 * s->m_dTgOut) / ashrae::VapourEnthalpy(s->m_dTgOut), true);
        EXPECT_NEAR(air.GetEnthalpy(s->m_dTgOut, s->m_dXOut / 1000.0, kBar),
                    air.GetEnthalpy(d.tIn, air.GetHumidityRatio(d.tIn, d.rhIn, kBar) / 1000.0, kBar), 1.0)
            << d.name;
    }
}
