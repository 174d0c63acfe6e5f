// The library's own moist-air package, checked against published ASHRAE values.
#include "Psychrometrics.h"
#include "StepSearch.h"

#include <gtest/gtest.h>

#include <cmath>

namespace turbelo {
namespace {

constexpr double kAtm = 101325;

TEST(Psychrometrics, SaturationPressureMatchesAshraeTables)
{
    struct Case {
        double t, pressure, tolerance; // degC, Pa (ASHRAE Fundamentals, saturation table)
    } cases[] = {
        {-10, 259.90, 0.1}, // over ice; over water it would be about 286 Pa
        {0, 611.2, 0.2},
        {20, 2339.3, 0.5},
        {50, 12352, 5},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_NEAR(SaturationPressure(c.t), c.pressure, c.tolerance);
    }
}

TEST(Psychrometrics, StateFromRelativeHumidity)
{
    // 20 degC, 50 %, sea level (ASHRAE chart / PsychroLib): x 7.26 g/kg, h 38.5 kJ/kg,
    // dew point 9.26 degC, wet bulb 13.7 degC.
    const AirState s = AirStateFromRelativeHumidity(kAtm, 0.5, 20);
    EXPECT_NEAR(s.humidityRatio, 7.26, 0.02);
    EXPECT_NEAR(s.enthalpy, 38.5, 0.15);
    EXPECT_NEAR(s.dewPoint, 9.26, 0.03);
    EXPECT_NEAR(s.wetBulb, 13.7, 0.1);
    EXPECT_DOUBLE_EQ(s.relativeHumidity, 50);

    // Saturated air: dew point and wet bulb are the dry bulb.
    for (double t : {-15.0, 5.0, 30.0}) {
        SCOPED_TRACE(t);
        const AirState sat = AirStateFromRelativeHumidity(kAtm, 1, t);
        EXPECT_NEAR(sat.dewPoint, t, 0.001);
        EXPECT_NEAR(sat.wetBulb, t, 0.01 + 1e-9);
    }
}

TEST(Psychrometrics, StateFromHumidityRatioRoundTripsAndIsNotClipped)
{
    const AirState a = AirStateFromRelativeHumidity(kAtm, 0.4, 22);
    const AirState b = AirStateFromHumidityRatio(kAtm, a.humidityRatio / 1000, 22);
    EXPECT_NEAR(b.relativeHumidity, 40, 1e-9);
    EXPECT_NEAR(b.dewPoint, a.dewPoint, 1e-9);
    EXPECT_NEAR(b.wetBulb, a.wetBulb, 1e-9);
    EXPECT_NEAR(b.enthalpy, a.enthalpy, 1e-9);

    const double saturated = AirStateFromRelativeHumidity(kAtm, 1, 10).humidityRatio / 1000;
    EXPECT_GT(AirStateFromHumidityRatio(kAtm, saturated * 1.2, 10).relativeHumidity, 110);
}

TEST(Psychrometrics, SaturationTemperatureStaysInItsBracket)
{
    EXPECT_NEAR(SaturationTemperature(SaturationPressure(37.5)), 37.5, 0.001);
    EXPECT_NEAR(SaturationTemperature(SaturationPressure(-40)), -40, 0.001);
    // Above the pressure at 200 degC the bisection can only approach 200.
    const double t = SaturationTemperature(1e8);
    EXPECT_LE(t, 200);
    EXPECT_GT(t, 199.99);
    EXPECT_TRUE(std::isfinite(SaturationTemperature(std::nan(""))));
}

// The wet bulb the way it is defined: step down from t + 0.01 by 0.01 K.
double SteppedWetBulb(double P, double h, double t)
{
    double tw = t + 0.01;
    for (int i = 0; i < 100000; ++i, tw -= 0.01) {
        const double ps = SaturationPressure(tw);
        if (622 * ps / (P - ps) - (h - 1.006 * tw) * 1000 / (1.86 * tw + 2501) < 1e-5)
            return tw;
    }
    return tw;
}

TEST(Psychrometrics, WetBulbSearchGivesTheSteppedAnswer)
{
    for (double t = -20; t <= 45; t += 6.5) {
        for (double phi : {0.0001, 0.1, 0.35, 0.6, 0.85, 1.0}) {
            SCOPED_TRACE(testing::Message() << t << " degC, phi " << phi);
            const AirState s = AirStateFromRelativeHumidity(kAtm, phi, t, kBasicParts);
            EXPECT_NEAR(WetBulbTemperature(kAtm, s.enthalpy, t), SteppedWetBulb(kAtm, s.enthalpy, t), 1e-9);
        }
    }
}

TEST(StepSearch, FindsTheFirstStepAndEndsWhenThereIsNone)
{
    for (long boundary : {0L, 1L, 2L, 7L, 64L, 1000L, 99999L}) {
        SCOPED_TRACE(boundary);
        EXPECT_EQ(FirstStep(0, 100000, [&](long k) { return k >= boundary; }), boundary);
    }
    EXPECT_EQ(FirstStep(1, 500, [](long) { return false; }), 500);
    EXPECT_EQ(FirstStep(3, 500, [](long) { return true; }), 3);
}

} // namespace
} // namespace turbelo
