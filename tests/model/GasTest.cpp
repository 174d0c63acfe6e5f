#include "platform/Gas.h"
#include "support/AshraePsychrometrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <typeinfo>

namespace {

constexpr double kAtm = 1.01325; // bar, the pressure of the ASHRAE tables
constexpr double kBar = 1.013;   // bar, what the sections pass
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct RefCase {
    double t;        // degC
    double expected; // in the unit of the check
    const char *source;
};

} // namespace

// --- Humid air against published values ------------------------------------
//
// ASHRAE Handbook—Fundamentals 2017 (SI), chapter 1 "Psychrometrics":
//   Table 2, thermodynamic properties of moist air at 101.325 kPa (Ws, v, hs);
//   Table 3, thermodynamic properties of water at saturation (pws);
//   Example 1, moist air at 40 degC dry bulb and 20 degC wet bulb.
// The saturation line is Hyland and Wexler's (the chapter's eqs. 5 and 6),
// the mixture a perfect gas without the enhancement factor: the tables'
// pws to their printed digits, Ws within what the factor and the latent
// heat of 595 kcal/kg allow.

TEST(GasReference, SaturationPressureFollowsAshraeTable3)
{
    // The table's values (IAPWS-95) to 0.03 %, and the reference
    // formulas exactly.
    const RefCase cases[] = {
        {0.0, 0.6112, "Table 3, pws at 0 degC, kPa"},
        {5.0, 0.8726, "Table 3, pws at 5 degC"},
        {10.0, 1.2282, "Table 3, pws at 10 degC"},
        {20.0, 2.3393, "Table 3, pws at 20 degC"},
        {25.0, 3.1697, "Table 3, pws at 25 degC"},
        {30.0, 4.2470, "Table 3, pws at 30 degC"},
        {40.0, 7.3849, "Table 3, pws at 40 degC"},
        {50.0, 12.3513, "Table 3, pws at 50 degC"},
        {60.0, 19.946, "Table 3, pws at 60 degC"},
    };
    const CGas air;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(air.GetSaturationPressure(c.t), c.expected, 3e-4 * c.expected);
        EXPECT_NEAR(air.GetSaturationPressure(c.t) * 1000.0, zolva::test::ashrae::SaturationPressure(c.t), 1e-9 * c.expected);
        EXPECT_DOUBLE_EQ(WaterVapour::SaturationPressure(c.t), air.GetSaturationPressure(c.t));
    }
}

// Below 0 degC water vapour saturates over ice (ASHRAE Table 3's ice
// rows): the line stays within 1 % of them, meets the water line at 0 degC
// and keeps rising; its inverse gives the frost point.
TEST(GasReference, SaturationBelowZeroIsOverIce)
{
    const RefCase cases[] = {
        {-40.0, 0.012849, "Table 3, pws over ice at -40 degC, kPa"},
        {-20.0, 0.103259, "Table 3, pws over ice at -20 degC"},
        {-10.0, 0.259899, "Table 3, pws over ice at -10 degC"},
        {-1.0, 0.562675, "Table 3, pws over ice at -1 degC"},
    };
    const CGas air;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(air.GetSaturationPressure(c.t), c.expected, 3e-4 * c.expected);
        EXPECT_NEAR(WaterVapour::SaturationTemperature(air.GetSaturationPressure(c.t) * 1000.0), c.t, 1e-9);
    }
    // Ice and water meet at 0 degC within the formulas' 0.01 %.
    EXPECT_NEAR(air.GetSaturationPressure(-1e-9), air.GetSaturationPressure(0.0), 1e-4 * air.GetSaturationPressure(0.0));
    for (double t = -3.0; t < 3.0; t += 0.25)
        EXPECT_LT(air.GetSaturationPressure(t), air.GetSaturationPressure(t + 0.25)) << t;
    // Air saturated at -15 degC over ice holds less than the water line
    // would give it, and its dew point is that frost point.
    const double x = air.GetHumidityRatio(-15.0, 100.0, kBar);
    EXPECT_NEAR(air.GetDewPoint(x, kBar), -15.0, 0.2);
    EXPECT_NEAR(air.GetDewPointFromRelativeHumidity(-15.0, 100.0, kBar), -15.0, 1e-6);
}

TEST(GasReference, SaturatedAirFollowsAshraeTable2)
{
    // Humidity ratio and enthalpy at saturation; within 1 % (the fit's
    // saturation line, the enhancement factor the table includes and the
    // latent heat of 595 kcal/kg against 2501 kJ/kg).
    const RefCase ws[] = {
        {5.0, 5.425, "Table 2, Ws at 5 degC, g/kg"},
        {20.0, 14.758, "Table 2, Ws at 20 degC"},
        {25.0, 20.173, "Table 2, Ws at 25 degC"},
        {30.0, 27.329, "Table 2, Ws at 30 degC"},
        {50.0, 86.863, "Table 2, Ws at 50 degC"},
    };
    const RefCase hs[] = {
        {5.0, 18639.0, "Table 2, hs at 5 degC, J/kg"},
        {25.0, 76504.0, "Table 2, hs at 25 degC"},
        {50.0, 275353.0, "Table 2, hs at 50 degC"},
    };
    const CGas air;
    for (const auto &c : ws) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(air.GetHumidityRatio(c.t, 100.0, kAtm), c.expected, 0.01 * c.expected);
        // Dew point of air holding the table's Ws is the table's temperature:
        // 1 % of Ws is about 0.15 K of dew point.
        EXPECT_NEAR(air.GetDewPoint(c.expected, kAtm), c.t, 0.15);
    }
    for (const auto &c : hs) {
        SCOPED_TRACE(c.source);
        EXPECT_NEAR(air.GetEnthalpyFromRelativeHumidity(c.t, 100.0, kAtm), c.expected, 0.01 * c.expected);
    }
}

TEST(GasReference, DewPointFromRelativeHumidityFollowsTable3)
{
    // Air at t with the vapour pressure pws(td) of Table 3 has its dew point at
    // td; the fit's errors at the two temperatures give at most about 0.15 K.
    struct Case { double t, pwsT, td, pwsTd; };
    const Case cases[] = {
        {25.0, 3.1697, 5.0, 0.8726},
        {30.0, 4.2470, 20.0, 2.3393},
        {40.0, 7.3849, 25.0, 3.1697},
        {50.0, 12.3513, 30.0, 4.2470},
        {60.0, 19.946, 40.0, 7.3849},
        {20.0, 2.3393, 0.0, 0.6112},
    };
    const CGas air;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "t " << c.t << " td " << c.td);
        const double phi = 100.0 * c.pwsTd / c.pwsT;
        EXPECT_NEAR(air.GetDewPointFromRelativeHumidity(c.t, phi, kAtm), c.td, 0.2);
    }
}

TEST(GasReference, AshraeExample1WetBulbHumidityAndDensity)
{
    // Example 1: 40 degC dry bulb, 20 degC wet bulb, 101.325 kPa gives
    // W = 0.00646 kg/kg (printed 0.0065), phi = 14 %, v = 0.896 m3/kg dry air.
    const CGas air;
    const double w = 6.46; // g/kg
    // Without the enhancement factor the saturated W* at 20 degC is 0.4 %
    // below the table's, 0.06 g/kg of W here.
    EXPECT_NEAR(air.GetHumidityRatioFromWetBulb(20.0, 40.0, kAtm), w, 0.08);
    const double phi = air.GetRelativeHumidity(40.0, w, kAtm);
    EXPECT_NEAR(phi, 14.0, 0.5);
    // 0.05 g/kg of humidity ratio is about 0.1 K of wet bulb here.
    EXPECT_NEAR(air.GetWetBulbTemperature(40.0, phi, kAtm), 20.0, 0.1);
    // Moist-air density (1 + W) / v; the perfect-gas mixture is within 0.3 %.
    const double rho = (1.0 + w / 1000.0) / 0.896;
    EXPECT_NEAR(air.GetDensity(40.0, phi, kAtm), rho, 0.003 * rho);
}

TEST(GasReference, DryAirDensityFollowsTable2)
{
    // Table 2, dry air at 25 degC: v = 0.8443 m3/kg; 3.485 = 1/Rda within 0.05 %.
    const CGas air;
    EXPECT_NEAR(air.GetDensity(25.0, 0.0, kAtm), 1.0 / 0.8443, 0.001 / 0.8443);
}

TEST(GasReference, DryAirTransportPropertiesFollowIncropera)
{
    // Incropera & DeWitt, Fundamentals of Heat and Mass Transfer, Table A.4,
    // air at 1 atm: cp kJ/(kg K), mu 1e-7 Pa s, k 1e-3 W/(m K). The
    // polynomials are fits of this table: cp and mu within 0.5 %, k within 1 %.
    struct Case { double T, cp, mu, k; };
    const Case cases[] = {
        {250.0, 1.006, 159.6, 22.3},
        {300.0, 1.007, 184.6, 26.3},
        {350.0, 1.009, 208.2, 30.0},
        {400.0, 1.014, 230.1, 33.8},
    };
    const CGas air;
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.T << " K");
        const double t = c.T - 273.15;
        EXPECT_NEAR(air.GetSpecificHeat(t, 0.0, kAtm), c.cp * 1000.0, 0.005 * c.cp * 1000.0);
        EXPECT_NEAR(air.GetViscosity(t, 0.0), c.mu * 1e-7, 0.005 * c.mu * 1e-7);
        EXPECT_NEAR(air.GetThermalConductivity(t), c.k * 1e-3, 0.01 * c.k * 1e-3);
    }
}

// --- Humid air: the model's own values and edges ----------------------------

TEST(Gas, HandWorkedValuesAtTwentyDegrees)
{
    const CGas air;
    // Hyland-Wexler over water at 293.15 K, kPa.
    EXPECT_NEAR(air.GetSaturationPressure(20.0), 2.3388037, 1e-6);
    // 0.621945 * 1.16940185 / (101.3 - 1.16940185) * 1000
    EXPECT_NEAR(air.GetHumidityRatio(20.0, 50.0, kBar), 0.621945 * 1.16940185 / (101.3 - 1.16940185) * 1000.0, 1e-6);
    // 3.485 * 101.3 / 293.15
    EXPECT_NEAR(air.GetDensity(20.0, 0.0, kBar), 1.204266, 1e-6);
    // The polynomials at T = 293.16 K (conductivity) and 293.15 K.
    EXPECT_NEAR(air.GetThermalConductivity(20.0), 0.0257341968, 1e-10);
    EXPECT_NEAR(air.GetViscosity(20.0, 123.0), 1.81064803e-5, 1e-13);
    EXPECT_NEAR(air.GetSpecificHeat(20.0, 0.0, kBar), 1006.408698, 1e-6);
    // cp0(30) * 30 + 0.01 * (595 + 0.46 * 30) * 4185
    EXPECT_NEAR(air.GetEnthalpy(30.0, 0.01, kBar), 55677.628261, 1e-6);
    // The base gas is taken as 29.8 g/mol (dry air is 28.97): mixtures on
    // an air base use it for their moles and their molar-mass ratio.
    EXPECT_DOUBLE_EQ(air.GetMolarMass(), 29.8);
    EXPECT_DOUBLE_EQ(air.GetMolarMassRatio(), 0.621945);
    EXPECT_DOUBLE_EQ(air.GetBoilingPoint(), 100.0);
}

TEST(Gas, HumidityRatioRangeAndSentinels)
{
    const CGas air;
    const double saturated = air.GetHumidityRatio(20.0, 100.0, kBar);
    struct Case { double phi, expected; const char *why; };
    const Case cases[] = {
        {0.0, 0.0, "dry"},
        {120.0, saturated, "capped at 100"},
        {-5.0, CGas::kOutOfRange, "negative"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(air.GetHumidityRatio(20.0, c.phi, kBar), c.expected);
    }
    // A humidity ratio out of range has no density and no wet bulb.
    EXPECT_DOUBLE_EQ(air.GetDensity(20.0, -5.0, kBar), CGas::kNotComputable);
    EXPECT_DOUBLE_EQ(air.GetWetBulbTemperature(20.0, -5.0, kBar), CGas::kOutOfRange);
    // Water has no saturation temperature nor latent heat through this model.
    EXPECT_DOUBLE_EQ(air.GetSaturationTemperature(2.3), CGas::kOutOfRange);
    EXPECT_DOUBLE_EQ(air.GetLatentHeat(), CGas::kOutOfRange);
}

TEST(Gas, SpecificHeatSwitchesFormulaAbove450Kelvin)
{
    const CGas air;
    // T = 449.15 K: the polynomial; T = 450.15 K and 473.15 K: the linear law.
    EXPECT_NEAR(air.GetSpecificHeat(176.0, 0.0, kBar), 1014.6352, 1e-4);
    EXPECT_NEAR(air.GetSpecificHeat(177.0, 0.0, kBar), 1022.0 * (1.0 - 0.00022 * 23.0), 1e-9);
    EXPECT_DOUBLE_EQ(air.GetSpecificHeat(200.0, 0.0, kBar), 1022.0);
    // Vapour raises the mixture's cp towards 1835 J/(kg K).
    const double dry = air.GetSpecificHeat(30.0, 0.0, kBar);
    const double x = air.GetHumidityRatio(30.0, 60.0, kBar) / 1000.0;
    EXPECT_NEAR(air.GetSpecificHeat(30.0, 60.0, kBar), (dry + x * 1835.0) / (1.0 + x), 1e-3);
}

TEST(Gas, DewPointEdges)
{
    const CGas air;
    // The search starts at 15 degC and stops there when it already fits.
    EXPECT_DOUBLE_EQ(air.GetDewPoint(air.GetHumidityRatio(15.0, 100.0, kBar), kBar), 15.0);
    // Dew point and saturation humidity ratio round-trip over the search range.
    for (double t = -45.0; t <= 75.0; t += 7.5) {
        SCOPED_TRACE(t);
        const double td = air.GetDewPoint(air.GetHumidityRatio(t, 100.0, kBar), kBar);
        EXPECT_NEAR(air.GetHumidityRatio(td, 100.0, kBar), air.GetHumidityRatio(t, 100.0, kBar), 0.01);
    }
    // Dry air from its enthalpy: no vapour pressure, -50.
    const double hDry = air.GetSpecificHeat(25.0, 0.0, kBar) * 25.0;
    EXPECT_DOUBLE_EQ(air.GetDewPointFromEnthalpy(25.0, hDry, kBar), CGas::kDewPointTooDry);
    // From a dew point to an enthalpy and back.
    for (double tdew : {-10.0, 5.0, 18.0}) {
        SCOPED_TRACE(tdew);
        EXPECT_NEAR(air.GetDewPointFromEnthalpy(30.0, air.GetEnthalpyFromDewPoint(30.0, tdew, kBar), kBar), tdew, 0.001);
    }
    // Relative humidity from enthalpy inverts the enthalpy of a humidity.
    EXPECT_NEAR(air.GetRelativeHumidityFromEnthalpy(air.GetEnthalpyFromRelativeHumidity(30.0, 40.0, kBar), 30.0, kBar),
                40.0, 1e-9);
}

TEST(Gas, DewPointInvertsTheSaturationLine)
{
    // Saturated air comes back as its own temperature over the whole range,
    // over ice and over water.
    const CGas air;
    for (double t : {-30.0, -0.5, 0.5, 20.0, 40.0, 60.0}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(air.GetDewPointFromRelativeHumidity(t, 100.0, kBar), t, 1e-6);
        EXPECT_NEAR(WaterVapour::SaturationTemperature(zolva::test::ashrae::SaturationPressure(t)), t, 1e-6);
    }
}

// --- Wet-bulb temperature ------------------------------------------------------

TEST(GasWetBulb, SpecialInputs)
{
    const CGas air;
    struct Case { double t, phi, p, expected; const char *why; };
    const Case cases[] = {
        {25.0, 0.0, kBar, 0.0, "dry air gives 0"},
        {-30.0, 50.0, kBar, -30.0, "the bounds already meet"},
        {kNaN, 50.0, kBar, CGas::kOutOfRange, "NaN temperature"},
        {25.0, kNaN, kBar, CGas::kOutOfRange, "NaN humidity"},
        {25.0, 50.0, kNaN, CGas::kOutOfRange, "NaN pressure"},
        // Above the boiling point: vapour above the total pressure, which no
        // humid air holds.
        {104.77959008713751, 84.533102919281134, kBar, CGas::kOutOfRange, "above boiling"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_DOUBLE_EQ(air.GetWetBulbTemperature(c.t, c.phi, c.p), c.expected);
    }
}

TEST(GasWetBulb, ConvergesOverTheWorkingRange)
{
    // Every finite state of the working range ends by tolerance, never at the
    // cap: the result lies in [-30, t] and satisfies the wet-bulb equation.
    const CGas air;
    for (double p : {0.8, kBar, 1.2}) {
        for (double t = -25.0; t <= 90.0; t += 5.0) { // below boiling at 0.8 bar
            for (double phi : {1.0, 10.0, 35.0, 60.0, 85.0, 100.0}) {
                SCOPED_TRACE(testing::Message() << "t " << t << " phi " << phi << " p " << p);
                const double twb = air.GetWetBulbTemperature(t, phi, p);
                ASSERT_GE(twb, -30.0);
                ASSERT_LE(twb, t);
                EXPECT_NEAR(air.GetHumidityRatioFromWetBulb(twb, t, p), air.GetHumidityRatio(t, phi, p), 0.001);
            }
        }
    }
    // Saturated air: the wet bulb is the dry bulb.
    for (double t = 0.0; t <= 60.0; t += 10.0)
        EXPECT_NEAR(air.GetWetBulbTemperature(t, 100.0, kAtm), t, 0.005) << t;
}

TEST(GasWetBulb, HumidityRatioFromWetBulbAboveBoilingIsNotComputable)
{
    const CGas air;
    // pws(110 degC) is about 143 kPa, above 101.3 kPa.
    EXPECT_DOUBLE_EQ(air.GetHumidityRatioFromWetBulb(110.0, 120.0, kBar), CGas::kNotComputable);
    EXPECT_NE(air.GetHumidityRatioFromWetBulb(99.0, 120.0, kBar), CGas::kNotComputable);
}

// --- Temperature searches ---------------------------------------------------------

TEST(Gas, TemperatureForEnthalpyInvertsTheEnthalpy)
{
    const CGas air;
    for (double t : {-10.0, 12.5, 23.4, 41.0}) {
        SCOPED_TRACE(t);
        const double h = air.GetEnthalpyFromRelativeHumidity(t, 50.0, kBar);
        const double found = air.GetTemperatureForEnthalpy(h, 50.0, -20.0, 60.0, kBar);
        EXPECT_LT(std::fabs(air.GetEnthalpyFromRelativeHumidity(found, 50.0, kBar) - h), 50.0);
        EXPECT_NEAR(found, t, 0.05);
    }
    EXPECT_DOUBLE_EQ(air.GetTemperatureForEnthalpy(30000.0, 50.0, kNaN, 60.0, kBar), CGas::kOutOfRange);
}

TEST(Gas, TemperatureOnLineForEnthalpy)
{
    const CGas air;
    // A heating-and-humidifying line from (20 degC, 5 g/kg) to (30 degC, 10 g/kg):
    // the point at 26 degC holds 8 g/kg.
    const double h = air.GetEnthalpyFromRelativeHumidity(26.0, air.GetRelativeHumidity(26.0, 8.0, kBar), kBar);
    const double t = air.GetTemperatureOnLineForEnthalpy(h, 20.0, 30.0, 5.0, 10.0, kBar);
    EXPECT_NEAR(t, 26.0, 0.01);
    // A drying line that reaches x < 0 above 40 degC, with an enthalpy that is
    // nowhere on it: the search is pushed into the negative region for good.
    EXPECT_DOUBLE_EQ(air.GetTemperatureOnLineForEnthalpy(2e5, 20.0, 30.0, 10.0, 5.0, kBar), CGas::kOutOfRange);
    EXPECT_DOUBLE_EQ(air.GetTemperatureOnLineForEnthalpy(h, kNaN, 30.0, 5.0, 10.0, kBar), CGas::kOutOfRange);
}

// --- Nitrogen with water vapour ---------------------------------------------------

TEST(GasAzoto, HumidityRangeIsWiderThanAirs)
{
    const CAzoto n2;
    const double at100 = n2.GetHumidityRatio(20.0, 100.0, kBar);
    EXPECT_GT(n2.GetHumidityRatio(20.0, 100.05, kBar), at100); // not capped
    EXPECT_DOUBLE_EQ(n2.GetHumidityRatio(20.0, 100.2, kBar), CGas::kOutOfRange);
    EXPECT_DOUBLE_EQ(n2.GetHumidityRatio(20.0, -1.0, kBar), CGas::kOutOfRange);
    EXPECT_DOUBLE_EQ(n2.GetHumidityRatio(20.0, 0.0, kBar), 0.0);
    // Water over nitrogen: 18.015 / 28.0134, against air's 0.621945.
    const CGas air;
    EXPECT_NEAR(at100 / air.GetHumidityRatio(20.0, 100.0, kBar), 0.6432 / 0.621945, 1e-12);
    EXPECT_DOUBLE_EQ(n2.GetDensity(20.0, 120.0, kBar), CGas::kNotComputable);
}

TEST(GasAzoto, DryAndHumidProperties)
{
    const CAzoto n2;
    EXPECT_DOUBLE_EQ(n2.GetMolarMass(), 28.0134);
    // 3.3694 * 101.3 / 293.15, then the humid value at x = 15.249 g/kg.
    EXPECT_NEAR(n2.GetDensity(20.0, 0.0, kBar), 1.164319, 1e-6);
    const double x = n2.GetHumidityRatio(20.0, 100.0, kBar) / 1000.0;
    EXPECT_NEAR(n2.GetDensity(20.0, 100.0, kBar), 1.164319 * 0.6432 * (1.0 + x) / (x + 0.6432), 1e-6);
    // cp: 1038 down to -60 degC, the polynomial below.
    EXPECT_DOUBLE_EQ(n2.GetSpecificHeat(20.0, 0.0, kBar), 1038.0);
    EXPECT_DOUBLE_EQ(n2.GetSpecificHeat(-60.0, 0.0, kBar), 1038.0);
    EXPECT_DOUBLE_EQ(n2.GetSpecificHeat(-70.0, 0.0, kBar), 1040.0);
    EXPECT_GT(n2.GetSpecificHeat(20.0, 100.0, kBar), 1038.0);
    // The enthalpy uses nitrogen's cp through the shared formula.
    EXPECT_NEAR(n2.GetEnthalpy(20.0, 0.0, kBar), 1038.0 * 20.0, 1e-9);
    EXPECT_NEAR(n2.GetThermalConductivity(0.0), 0.0242, 1e-12);
    EXPECT_NEAR(n2.GetViscosity(0.0, 0.0), 1.66e-5, 1e-12);
}

// --- Solvent vapours -----------------------------------------------------------------

TEST(GasSolvents, AntoineLinePassesThroughTheBoilingPoint)
{
    // Each kind's Antoine constants put 760 mmHg within 0.6 K of its boiling
    // point; 760 mmHg is 103.33 kPa in the program's conversion (13.596 / 100
    // kPa per mmHg, 2 % above 0.133322), not 101.325 kPa.
    const CEtilAcetato etilAcetato;
    const CMetilAcetato metilAcetato;
    const CDMF dmf;
    const CMetanolo metanolo;
    const CEtanolo etanolo;
    const CPercloroEtilene percloro;
    const CAcetone acetone;
    const CGas *kinds[] = {&etilAcetato, &metilAcetato, &dmf, &metanolo, &etanolo, &percloro, &acetone};
    for (const CGas *g : kinds) {
        SCOPED_TRACE(typeid(*g).name());
        const double tb = g->GetBoilingPoint();
        EXPECT_NEAR(g->GetSaturationTemperature(760.0 * 0.13596), tb, 0.6);
        for (double t : {-20.0, 25.0, tb}) {
            EXPECT_NEAR(g->GetSaturationTemperature(g->GetSaturationPressure(t)), t, 1e-9);
        }
        // The vapour's own cp, whatever the state; the ratio stays water's.
        EXPECT_DOUBLE_EQ(g->GetSpecificHeat(-20.0, 50.0, 2.0), g->GetSpecificHeat(80.0, 0.0, 1.0));
        EXPECT_DOUBLE_EQ(g->GetMolarMassRatio(), 0.621945);
        EXPECT_GT(g->GetLatentHeat(), 0.0);
    }
    // Ethyl acetate at its boiling point, in the program's kPa.
    EXPECT_NEAR(etilAcetato.GetSaturationPressure(77.06), 103.321, 1e-3);
}

// --- Mixtures --------------------------------------------------------------------------

TEST(GasMiscela, KindCodesCreateTheirClasses)
{
    struct Case { int code; const std::type_info &type; };
    const Case cases[] = {
        {1, typeid(CGas)},
        {2, typeid(CAzoto)},
        {100, typeid(CEtilAcetato)},
        {101, typeid(CDMF)},
        {102, typeid(CMetilAcetato)},
        {103, typeid(CMetanolo)},
        {104, typeid(CEtanolo)},
        {105, typeid(CAcetone)},
        {107, typeid(CPercloroEtilene)},
    };
    CMiscela mix;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(mix.AddComponent(c.code, 0.1));
        const CGas *added = mix.GetComponent(mix.GetComponentCount() - 1);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(typeid(*added), c.type);
    }
    // Unknown codes add and change nothing.
    const double y0 = mix.GetComponent(0)->GetMoleFraction();
    for (int code : {0, 3, 106, 108, -1}) {
        SCOPED_TRACE(code);
        EXPECT_FALSE(mix.AddComponent(code, 0.5));
    }
    EXPECT_EQ(mix.GetComponentCount(), 9);
    EXPECT_DOUBLE_EQ(mix.GetComponent(0)->GetMoleFraction(), y0);
    EXPECT_EQ(mix.GetComponent(9), nullptr);
    EXPECT_EQ(mix.GetComponentName(9), std::string());
}

class GasMiscelaNitrogenEthanol : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mix.AddComponent(GasKindCode::Azoto, 0.9));
        ASSERT_TRUE(mix.AddComponent(GasKindCode::Etanolo, 0.1));
    }
    CMiscela mix;
    const CAzoto n2{};
    const CEtanolo etanolo{};
};

TEST_F(GasMiscelaNitrogenEthanol, FractionsAndMolarMass)
{
    EXPECT_EQ(mix.GetBaseGas(), mix.GetComponent(0));
    EXPECT_EQ(mix.GetVapour(), mix.GetComponent(1));
    const double n1 = 0.9 / 28.0134;
    const double n2moles = 0.1 / 46.0;
    EXPECT_NEAR(mix.GetTotalMoles(), n1 + n2moles, 1e-15);
    EXPECT_NEAR(mix.GetComponent(0)->GetMoleFraction(), n1 / (n1 + n2moles), 1e-15);
    EXPECT_NEAR(mix.GetComponent(1)->GetMoleFraction(), n2moles / (n1 + n2moles), 1e-15);
    EXPECT_DOUBLE_EQ(mix.GetTotalMassFraction(), 1.0);
    // With mass fractions summing to 1 the mean molar mass is 1 / sum(w / M).
    EXPECT_NEAR(mix.GetMolarMass(), 1.0 / (n1 + n2moles), 1e-9);
    EXPECT_DOUBLE_EQ(mix.GetMolarMassRatio(), 46.0 / 28.0134);
    EXPECT_EQ(mix.GetComponentName(0), std::string());
}

TEST_F(GasMiscelaNitrogenEthanol, TakesEachPropertyFromItsComponent)
{
    EXPECT_DOUBLE_EQ(mix.GetSaturationPressure(20.0), etanolo.GetSaturationPressure(20.0));
    EXPECT_DOUBLE_EQ(mix.GetBoilingPoint(), 78.0);
    EXPECT_DOUBLE_EQ(mix.GetThermalConductivity(20.0), n2.GetThermalConductivity(20.0));
    EXPECT_DOUBLE_EQ(mix.GetViscosity(20.0, 0.0), n2.GetViscosity(20.0, 0.0));
    EXPECT_DOUBLE_EQ(mix.GetDensity(20.0, 0.0, kBar), n2.GetDensity(20.0, 0.0, kBar));
    EXPECT_DOUBLE_EQ(mix.GetSpecificHeat(20.0, 0.0, kBar), 1038.0);
    // Ethanol's own latent heat and cp make up the vapour's enthalpy.
    EXPECT_NEAR(mix.GetEnthalpy(20.0, 0.01, kBar), 1038.0 * 20.0 + 0.01 * (837000.0 + 2469.15 * 20.0), 1e-9);
    // Humidity ratio: the molar-mass ratio 46 / 28.0134, and no cap at 100 %.
    const double pv = etanolo.GetSaturationPressure(20.0) * 0.5;
    EXPECT_NEAR(mix.GetHumidityRatio(20.0, 50.0, kBar), 46.0 / 28.0134 * pv / (101.3 - pv) * 1000.0, 1e-9);
    EXPECT_GT(mix.GetHumidityRatio(20.0, 150.0, kBar), mix.GetHumidityRatio(20.0, 100.0, kBar));
    EXPECT_DOUBLE_EQ(mix.GetHumidityRatio(20.0, 0.0, kBar), 0.0);
}

TEST_F(GasMiscelaNitrogenEthanol, EnthalpyRoundTrips)
{
    for (double phi : {10.0, 50.0, 100.0}) {
        SCOPED_TRACE(phi);
        const double h = mix.GetEnthalpy(20.0, mix.GetHumidityRatio(20.0, phi, kBar) / 1000.0, kBar);
        EXPECT_NEAR(mix.GetRelativeHumidityFromEnthalpy(h, 20.0, kBar), phi, 1e-9);
    }
    // Saturated at 20 degC: the dew point is 20 degC on ethanol's line.
    const double hs = mix.GetEnthalpy(20.0, mix.GetHumidityRatio(20.0, 100.0, kBar) / 1000.0, kBar);
    EXPECT_NEAR(mix.GetDewPointFromEnthalpy(20.0, hs, kBar), 20.0, 1e-9);
    // Nothing but nitrogen: too dry for a dew point; a zero enthalpy is dry.
    EXPECT_DOUBLE_EQ(mix.GetDewPointFromEnthalpy(20.0, 1038.0 * 20.0, kBar), CGas::kDewPointTooDry);
    EXPECT_DOUBLE_EQ(mix.GetRelativeHumidityFromEnthalpy(0.0, 20.0, kBar), 0.0);
    // The dew-point search of the base class works on the mixture's own line.
    EXPECT_NEAR(mix.GetDewPoint(mix.GetHumidityRatio(10.0, 100.0, kBar), kBar), 10.0, 0.01);
}

TEST(GasMiscela, IncompleteMixtureAnswersOutOfRange)
{
    CMiscela mix;
    EXPECT_EQ(mix.GetBaseGas(), nullptr);
    EXPECT_DOUBLE_EQ(mix.GetMolarMass(), 0.0);
    EXPECT_DOUBLE_EQ(mix.GetThermalConductivity(20.0), CGas::kOutOfRange);
    EXPECT_DOUBLE_EQ(mix.GetHumidityRatio(20.0, 50.0, kBar), CGas::kOutOfRange);

    ASSERT_TRUE(mix.AddComponent(GasKindCode::Aria, 1.0));
    EXPECT_EQ(mix.GetVapour(), nullptr);
    EXPECT_DOUBLE_EQ(mix.GetMolarMass(), 29.8);
    EXPECT_DOUBLE_EQ(mix.GetThermalConductivity(20.0), CGas().GetThermalConductivity(20.0));
    struct Case { const char *what; double value; };
    const Case cases[] = {
        {"specific heat", mix.GetSpecificHeat(20.0, 50.0, kBar)},
        {"density", mix.GetDensity(20.0, 50.0, kBar)},
        {"enthalpy", mix.GetEnthalpy(20.0, 0.01, kBar)},
        {"saturation pressure", mix.GetSaturationPressure(20.0)},
        {"humidity ratio", mix.GetHumidityRatio(20.0, 50.0, kBar)},
        {"dew point from enthalpy", mix.GetDewPointFromEnthalpy(20.0, 40000.0, kBar)},
        {"humidity from enthalpy", mix.GetRelativeHumidityFromEnthalpy(40000.0, 20.0, kBar)},
        {"boiling point", mix.GetBoilingPoint()},
        {"molar-mass ratio", mix.GetMolarMassRatio()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DOUBLE_EQ(c.value, CGas::kOutOfRange);
    }
}

// --- Water vapour --------------------------------------------------------------------

TEST(WaterVapour, FreeFunctions)
{
    // Saturation temperature inverts the saturation pressure (in Pa).
    for (double t : {0.0, 20.0, 45.0}) {
        SCOPED_TRACE(t);
        EXPECT_NEAR(WaterVapour::SaturationTemperature(WaterVapour::SaturationPressure(t) * 1000.0), t, 1e-6);
    }
    EXPECT_DOUBLE_EQ(WaterVapour::LatentHeat(), 595.0 * 4185.0);
    // Perfect-gas density: M/R = 18.01528 / 8.314462 = 2.16672 kg K/(m3 kPa).
    EXPECT_NEAR(WaterVapour::Density(20.0, kBar), 2.16672 * 101.3 / 293.15, 0.0005 * 0.749);
    // The transport fits as given (cp falls with t: 2288 J/(kg K) at 0 degC,
    // where IAPWS-95 has about 1884 for the saturated vapour).
    EXPECT_NEAR(WaterVapour::SpecificHeat(0.0), 2288.0, 1e-9);
    EXPECT_NEAR(WaterVapour::SpecificHeat(20.0), 2215.5450, 1e-3);
    EXPECT_NEAR(WaterVapour::Viscosity(20.0), 8.776e-6, 1e-12);
    EXPECT_NEAR(WaterVapour::ThermalConductivity(20.0), 0.0187364668, 1e-12);
}
