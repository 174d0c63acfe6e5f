// The finned-coil model over a grid of cooling and heating duties: its
// energy balance (liquid side and, through the program's own CGas, air
// side), condensate, leaving states and the directions capacity must take.

#include "platform/Gas.h"
#include "suppliers/coilmodel/CoilModel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace cm = zolva::coilmodel;

namespace {

// Rates finned coils for a range of duties and holds the answers against heat and mass balances,
// expected trends, reference properties and plain bisections. A Case states one duty in everyday
// units: degrees Celsius, relative humidity in percent, flows per hour. Spec turns it into the
// coil and In into the operating conditions, and Rate takes the two together. Cases are filled by
// position, so a field added in the middle would shift every list; the last two default to plain
// water. The tests share no fixture and can run in any order.
struct Case {
    double airT, airRh, liquidT, flowM3h;
    int rows;
    double finPitch;
    double liquidKgH;
    int geometry;
    int liquidKind = 0;
    double glycol = 0.0;
};

// Builds the coil for a case: as many tubes as fit in a height of 1200, rounded down, and two
// tubes to a circuit. A pitch of 25 would give 48 tubes and 24 circuits.
cm::CoilSpec Spec(const Case &c)
{
    cm::CoilSpec s;
    // Must come first, since the tube count and the wall below are read from the geometry it fills
    // in. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    EXPECT_TRUE(cm::FindGeometry(c.geometry, s.geometry));
    s.rows = c.rows;
    s.tubesPerRow = int(1200.0 / s.geometry.tubePitch);
    // A row of one tube would give 1 / 2 = 0 circuits, hence the floor of 1.
    s.circuits = std::max(1, s.tubesPerRow / 2);
    s.finnedLength = 1.6;
    s.finPitch = c.finPitch;
    s.finThickness = 0.11;
    s.tubeWall = s.geometry.standardWall;
    return s;
}

// Converts hourly flows to flows per second, so 7000 m3/h becomes about 1.944 m3/s. The pressure
// keeps the default of Conditions.
cm::Conditions In(const Case &c)
{
    cm::Conditions in;
    in.airVolumeFlow = c.flowM3h / 3600.0;
    in.airTemperature = c.airT;
    // The humidity is worked out at the same pressure the rating will use; at another one the
    // relative humidity would no longer be the case's.
    in.airHumidity = cm::HumidityFromRelative(c.airT, c.airRh / 100.0, in.pressure);
    in.liquidTemperature = c.liquidT;
    in.liquidMassFlow = c.liquidKgH / 3600.0;
    in.liquidKind = c.liquidKind;
    in.glycolMassFraction = c.glycol;
    return in;
}

// Gives 72 cases: 3 x 2 x 4 x 2 = 48 cooling, 3 x 2 x 3 = 18 heating, and six singles for other
// geometries, glycol mixtures and a deep coil.
std::vector<Case> Grid()
{
    std::vector<Case> cases;
    for (double airT : {24.0, 27.0, 32.0})
        for (double water : {6.0, 10.0})
            for (int rows : {1, 2, 4, 8})
                for (double pitch : {2.0, 3.0})
                    cases.push_back({airT, 50.0, water, 7000.0, rows, pitch, 3500.0, 94});
    for (double airT : {-10.0, 5.0, 18.0})
        for (double water : {45.0, 80.0})
            for (int rows : {1, 2, 3})
                cases.push_back({airT, 40.0, water, 7000.0, rows, 2.5, 1500.0, 94});
    cases.push_back({27.0, 50.0, 7.0, 5000.0, 6, 2.1, 3000.0, 2});
    cases.push_back({27.0, 50.0, 7.0, 5000.0, 4, 2.1, 3000.0, 113});
    cases.push_back({27.0, 50.0, 7.0, 5000.0, 4, 2.5, 3000.0, 1});
    // The liquid enters below 0 degC, which the glycol share of 0.3 allows: its freezing point is
    // about -14 degC.
    cases.push_back({30.0, 45.0, -2.0, 5000.0, 6, 2.5, 4000.0, 94, 1, 0.3});
    cases.push_back({-15.0, 50.0, 60.0, 5000.0, 2, 2.5, 2000.0, 94, 2, 0.35});
    cases.push_back({27.0, 50.0, 7.0, 12000.0, 12, 1.8, 8000.0, 94});
    return cases;
}

TEST(CoilModel, EnergyBalanceAndLeavingStatesOverAGrid)
{
    const CGas air;
    for (const Case &c : Grid()) {
        SCOPED_TRACE(testing::Message() << "air " << c.airT << " liquid " << c.liquidT << " rows " << c.rows
                                        << " pitch " << c.finPitch << " geometry " << c.geometry);
        const cm::Conditions in = In(c);
        const cm::Rating r = cm::Rate(Spec(c), in);
        // ASSERT ends the whole grid at the first refused case, as the balances below mean nothing
        // without a rating.
        ASSERT_TRUE(r.ok);
        for (double v : {r.capacity, r.sensible, r.airOutTemperature, r.airOutHumidity, r.liquidOutTemperature,
                         r.condensate, r.airPressureDrop, r.liquidPressureDrop, r.liquidVelocity})
            ASSERT_TRUE(std::isfinite(v));

        // The liquid's heat equals the capacity.
        const cm::LiquidProperties mean =
            cm::Liquid(c.liquidKind, c.glycol, 0.5 * (in.liquidTemperature + r.liquidOutTemperature));
        // Signed like the capacity: liquid that warms up gives a positive duty, liquid that cools
        // down a negative one.
        const double liquidDuty = in.liquidMassFlow * mean.cp * (r.liquidOutTemperature - in.liquidTemperature);
        // One percent plus one watt: the fixed part keeps a margin when the capacity is close to
        // zero.
        EXPECT_NEAR(liquidDuty, r.capacity, 0.01 * std::abs(r.capacity) + 1.0);

        // The air's, by the program's humid-air model.
        const double p = in.pressure / 1e5;
        // Enthalpies are per kilogram of dry air, so they go with the dry air flow, which stays
        // the same through the coil while vapour condenses. Pressure goes to CGas in bar, 101325
        // Pa being 1.01325.
        const double airDuty = r.dryAirMassFlow * (air.GetEnthalpy(c.airT, in.airHumidity, p)
                                                   - air.GetEnthalpy(r.airOutTemperature, r.airOutHumidity, p));
        EXPECT_NEAR(airDuty, r.capacity, 0.015 * std::abs(r.capacity) + 1.0);

        EXPECT_NEAR(r.condensate, r.dryAirMassFlow * (in.airHumidity - r.airOutHumidity), 1e-9);
        EXPECT_LE(r.airOutRelative, 1.0 + 1e-9);
        // The leaving air must lie between the two inlet temperatures, whichever of them is the
        // warmer.
        const double lo = std::min(c.airT, c.liquidT), hi = std::max(c.airT, c.liquidT);
        EXPECT_GE(r.airOutTemperature, lo - 1e-6);
        EXPECT_LE(r.airOutTemperature, hi + 1e-6);
        if (c.liquidT > c.airT) {
            EXPECT_LT(r.capacity, 0.0);
            EXPECT_FALSE(r.wet);
            EXPECT_DOUBLE_EQ(r.airOutHumidity, in.airHumidity);
        } else {
            // Only the sign is checked, since a cooling case may be wet or dry.
            EXPECT_GT(r.capacity, 0.0);
        }
    }
}

// Changes one input at a time and requires that capacity never falls. Equal values pass, so it may
// level off.
TEST(CoilModel, CapacityGrowsWithRowsFlowAndNarrowerFins)
{
    for (const Case &base : {Case{27.0, 50.0, 7.0, 7000.0, 1, 2.5, 3500.0, 94}, Case{5.0, 40.0, 70.0, 7000.0, 1, 2.5, 1500.0, 94},
                             Case{27.0, 50.0, 7.0, 4000.0, 1, 2.1, 2500.0, 2}}) {
        SCOPED_TRACE(testing::Message() << "air " << base.airT << " geometry " << base.geometry);
        double last = 0.0;
        // The row count in the base cases has no effect: this sweep sets its own and the other two
        // fix it at 4.
        for (int rows = 1; rows <= 12; ++rows) {
            Case c = base;
            c.rows = rows;
            // Heating capacity is negative, so the size is compared, which lets one check serve
            // both duties.
            const double q = std::abs(cm::Rate(Spec(c), In(c)).capacity);
            EXPECT_GE(q, last) << rows << " rows";
            last = q;
        }
        last = 0.0;
        for (double flow : {500.0, 1000.0, 2000.0, 4000.0, 8000.0, 16000.0}) {
            Case c = base;
            c.rows = 4;
            c.liquidKgH = flow;
            const double q = std::abs(cm::Rate(Spec(c), In(c)).capacity);
            EXPECT_GE(q, last) << flow << " kg/h";
            last = q;
        }
        last = 0.0;
        // Runs from wide to narrow, so each step adds fins and capacity must hold or rise.
        for (double pitch : {12.0, 8.0, 5.0, 4.0, 3.0, 2.5, 2.0, 1.8}) {
            Case c = base;
            c.rows = 4;
            c.finPitch = pitch;
            const double q = std::abs(cm::Rate(Spec(c), In(c)).capacity);
            EXPECT_GE(q, last) << pitch << " mm";
            last = q;
        }
    }
}

TEST(CoilModel, ColdCoilCondensesAndWarmCoilStaysDry)
{
    const Case cold{27.0, 50.0, 7.0, 7000.0, 6, 2.5, 4000.0, 94};
    const cm::Rating wet = cm::Rate(Spec(cold), In(cold));
    EXPECT_TRUE(wet.wet);
    EXPECT_GT(wet.condensate, 0.0);
    // The sensible part is smaller than the total because the rest is the latent heat of the
    // condensate.
    EXPECT_LT(wet.sensible, wet.capacity);
    EXPECT_GT(wet.airPressureDrop, wet.dryAirPressureDrop);
    // Water above the dew point (about 15.7 degC) takes sensible heat only.
    const Case warm{27.0, 50.0, 17.0, 7000.0, 6, 2.5, 4000.0, 94};
    const cm::Rating dry = cm::Rate(Spec(warm), In(warm));
    EXPECT_FALSE(dry.wet);
    EXPECT_DOUBLE_EQ(dry.condensate, 0.0);
    EXPECT_NEAR(dry.sensible, dry.capacity, 1e-6 * dry.capacity);
}

TEST(CoilModel, RefusesWhatCannotBeRated)
{
    Case c{27.0, 50.0, 7.0, 7000.0, 4, 2.5, 3500.0, 94};
    cm::CoilSpec s = Spec(c);
    cm::Conditions in = In(c);
    // Each refusal comes from one bad input; the conditions are built anew before the next is
    // spoilt.
    in.liquidMassFlow = 0.0;
    EXPECT_FALSE(cm::Rate(s, in).ok);
    in = In(c);
    in.airVolumeFlow = -1.0;
    EXPECT_FALSE(cm::Rate(s, in).ok);
    // Comes last because s is not restored: the fins are 0.11 thick, so a pitch of 0.1 leaves no
    // gap for air.
    s.finPitch = 0.1; // thinner than the fin
    EXPECT_FALSE(cm::Rate(s, In(c)).ok);
    cm::Geometry g;
    EXPECT_FALSE(cm::FindGeometry(7, g));
}

TEST(CoilModel, PropertiesAgainstReferenceValues)
{
    // ASHRAE Fundamentals 2017 ch. 1 table 3: saturation pressure at 20 degC 2.3392 kPa, at -10 degC 0.2601 kPa.
    EXPECT_NEAR(cm::SaturationPressure(20.0), 2339.2, 1.0);
    // This is the pressure over ice; over supercooled water it would be some 26 Pa higher, well
    // outside the margin.
    EXPECT_NEAR(cm::SaturationPressure(-10.0), 260.1, 0.5);
    const cm::LiquidProperties w = cm::Liquid(0, 0.0, 20.0);
    EXPECT_NEAR(w.density, 998.2, 0.3);
    EXPECT_NEAR(w.cp, 4182.0, 10.0);
    EXPECT_NEAR(w.viscosity, 1.002e-3, 0.03e-3);
    EXPECT_NEAR(w.conductivity, 0.598, 0.01);
    const cm::LiquidProperties eg = cm::Liquid(1, 0.3, 20.0);
    EXPECT_NEAR(eg.freezing, -14.1, 0.01);
    EXPECT_LT(eg.cp, w.cp);
    EXPECT_GT(eg.viscosity, w.viscosity);
}

// The searches against the plain 80-step bisections they stop early on:
// every answer to the bit, the kept dew point never another air's.
TEST(CoilModel, SaturationSearchesGiveThePlainBisectionsAnswers)
{
    // Expects above to turn from false to true once as the temperature rises. After 80 halvings a
    // span of 160 degrees is about 1.3e-22 wide, far below the spacing of doubles near 1 degree
    // (2.2e-16), so the midpoint has stopped moving and an early stop can match it exactly.
    const auto bisect = [](double lo, double hi, const auto &above) {
        for (int i = 0; i < 80; ++i) {
            const double mid = 0.5 * (lo + hi);
            (above(mid) ? hi : lo) = mid;
        }
        return 0.5 * (lo + hi);
    };
    // One air after another, each pair differing in the humidity or the pressure only.
    const std::vector<std::pair<double, double>> airs{{0.0, 101325.0},    {1e-5, 101325.0},   {0.002, 101325.0},
                                                      {0.002, 90000.0},   {0.0075, 90000.0},  {0.0075, 101325.0},
                                                      {0.012, 101325.0},  {0.03, 101325.0},   {0.03, 90000.0},
                                                      {0.2, 90000.0}};
    for (const auto &[w, p] : airs) {
        // Vapour pressure from the humidity ratio: 0.012 at 101325 Pa gives about 1918 Pa. Dry air
        // gives 0, which every saturation pressure exceeds, so the search runs down to its lower
        // end, -60.
        const double pw = p * w / (0.621945 + w);
        const double dew = bisect(-60.0, 100.0, [&](double t) { return cm::SaturationPressure(t) > pw; });
        EXPECT_EQ(cm::DewPoint(w, p), dew) << w << " " << p;
        // Asked again for the same air, where a kept dew point may answer; it must equal the
        // searched one.
        EXPECT_EQ(cm::DewPoint(w, p), dew) << "again " << w << " " << p;
    }
    for (double p : {101325.0, 90000.0}) {
        // The lowest value lies under the enthalpy of saturated air at -40 degC, so there the
        // answer is the end of the range itself.
        for (double h : {-60000.0, -5000.0, 0.0, 9473.0, 31000.0, 57000.0, 1e6}) {
            const double t = bisect(-40.0, 100.0, [&](double m) {
                return cm::MoistEnthalpy(m, cm::SaturationHumidity(m, p)) > h;
            });
            EXPECT_EQ(cm::SaturationTemperatureFromEnthalpy(h, p), t) << h << " " << p;
        }
    }
}

} // namespace
