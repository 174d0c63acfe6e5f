// SeleRota through the installed library: searches, given wheels in the three
// modes, and large wheels with and without the rotor supplier's library (two
// copies of the library, in two folders).
#include "AshraeAir.h"
#include "TurbeloClient.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

namespace turbelo::test {
namespace {

const TurbeloApi &withSupplier() { return InstalledLibrary(); }
const TurbeloApi &withoutSupplier() { return LibraryWithoutSupplier(); }

bool AllZero(const Selection &s, int from = 0)
{
    for (int i = from; i < TURBELO_MAX_RECORDS; ++i) {
        for (double v : s.candidates[i].value)
            if (v != 0)
                return false;
        for (double v : s.codes[i].value)
            if (v != 0)
                return false;
    }
    return true;
}

bool AllFinite(const double *r)
{
    for (int i = 0; i < TURBELO_CANDIDATE_VALUES; ++i)
        if (!std::isfinite(r[i]))
            return false;
    return true;
}

Unit Given(double D, int mode = 0)
{
    Unit u;
    u.diameter = D;
    u.mode = mode;
    return u;
}

TEST(SeleRotaSearch, AcceptedWheelsMeetTheRequirementInOrder)
{
    Unit u;
    const Selection s = Select(withSupplier(), u);
    ASSERT_GT(s.status, 0);
    ASSERT_LE(s.status, TURBELO_MAX_RECORDS);
    double lastKey = 0;
    for (int i = 0; i < s.status; ++i) {
        SCOPED_TRACE(i);
        const double *r = s.record(i);
        EXPECT_TRUE(AllFinite(r));
        if (r[TURBELO_CR_DIAMETER] <= 2500) {
            EXPECT_GE(r[TURBELO_CR_TEMPERATURE_EFFICIENCY] * u.efficiencyFactor, u.requiredEfficiency / 1.01);
            EXPECT_LE(std::max(r[TURBELO_CR_SUPPLY_DROP], r[TURBELO_CR_EXHAUST_DROP]), u.maxPressureDrop * 1.03);
        }
        // Wheel count, then diameter, then wave code.
        const double key = r[TURBELO_CR_WHEELS] * 1e6 + r[TURBELO_CR_DIAMETER] * 10 + r[TURBELO_CR_WAVE_CODE];
        EXPECT_GT(key, lastKey);
        lastKey = key;
        EXPECT_GT(r[TURBELO_CR_PRICE], 0);
        EXPECT_GE(r[TURBELO_CR_ENERGY_CLASS], 1);
        EXPECT_LE(r[TURBELO_CR_ENERGY_CLASS], 5);
        EXPECT_EQ(r[TURBELO_CR_OACF_250_PURGE], 0); // no purge sector asked
        EXPECT_EQ(r[TURBELO_CR_SUMMER_FIRST], 0);   // no summer point asked
    }
    EXPECT_TRUE(AllZero(s, s.status));
}

TEST(SeleRotaSearch, StopsAtOneHundredRecordsAndSkipsTheStartDiameter)
{
    Unit u;
    u.requiredEfficiency = 0;
    u.maxPressureDrop = 10000;
    const Selection s = Select(withSupplier(), u);
    ASSERT_EQ(s.status, 100);
    // 5000 m3/h: 700 mm is the first wheel under 8 m/s, so the search starts one step above.
    EXPECT_EQ(s.record(0)[TURBELO_CR_DIAMETER], 750);
    EXPECT_EQ(s.record(0)[TURBELO_CR_WAVE_CODE], 1);
    EXPECT_EQ(s.record(99)[TURBELO_CR_DIAMETER], 1700);
    EXPECT_EQ(s.record(99)[TURBELO_CR_WAVE_CODE], 5);
}

// A record of two wheels, each with half the unit's flows, against one wheel
// rated with half the flows: heats, electrical power and standard-point heat
// twice, everything else the same, the energy figures included.
void ExpectTwiceOneHalfFlowWheel(const double *pair, const double *one)
{
    for (int i : std::initializer_list<int>{TURBELO_CR_TOTAL_HEAT, TURBELO_CR_SENSIBLE_HEAT, TURBELO_CR_SUMMER_FIRST,
                  TURBELO_CR_SUMMER_FIRST + 1, TURBELO_CR_ELECTRICAL_POWER, TURBELO_CR_STANDARD_SENSIBLE_HEAT})
        EXPECT_NEAR(pair[i], 2 * one[i], 1e-9) << i;
    for (int i = 2; i <= 13; ++i) // efficiencies, outlets, velocities, drops, moisture per wheel
        EXPECT_NEAR(pair[i], one[i], 1e-9) << i;
    for (int i : {TURBELO_CR_COP, TURBELO_CR_ENERGY_EFFICIENCY, TURBELO_CR_STANDARD_DROP_SUM, TURBELO_CR_ENERGY_CLASS,
                  TURBELO_CR_WINTER_DRY_EFFICIENCY, TURBELO_CR_WINTER_HUMIDITY_EFFICIENCY,
                  TURBELO_CR_SUMMER_DRY_EFFICIENCY, TURBELO_CR_SUMMER_HUMIDITY_EFFICIENCY})
        EXPECT_NEAR(pair[i], one[i], 1e-9) << i;
}

TEST(SeleRotaSearch, TwoWheelsDoubleTheHeatOfOneHalfFlowWheel)
{
    Unit u;
    u.summerFlag = 1;
    u.minWidth = 2 * (1400 + 100); // only pairs of wheels of 1400 mm and more fit side by side
    u.maxWidth = 4000;
    u.maxHeight = 1600;
    const Selection s = Select(withSupplier(), u);
    ASSERT_GT(s.status, 0);
    const double *pair = s.record(0);
    ASSERT_EQ(pair[TURBELO_CR_WHEELS], 2);

    Unit half = Given(pair[TURBELO_CR_DIAMETER]);
    half.summerFlag = 1;
    half.waveCode = static_cast<int>(pair[TURBELO_CR_WAVE_CODE]);
    half.flow1 /= 2;
    half.flow2 /= 2;
    half.summerFlow1 /= 2;
    half.summerFlow2 /= 2;
    const Selection one = Select(withSupplier(), half);
    ASSERT_EQ(one.status, 1);
    ExpectTwiceOneHalfFlowWheel(pair, one.record());

    // The energy class the pair reports is the one the export gives for one of its wheels.
    double power, cop, efficiency, drops, cls, heat, wt, wh, st, sh;
    ASSERT_EQ(withSupplier().Torna_ClasseEnergetica(0, 1, 15, half.waveCode, 1, 1, pair[TURBELO_CR_DIAMETER],
                                                    half.flow1, 1013, pair[TURBELO_CR_MOTOR_POWER], -5, 22, 80, 40,
                                                    half.summerFlow1, 32, 26, 45, 50, &power, &cop, &efficiency,
                                                    &drops, &cls, &heat, &wt, &wh, &st, &sh),
              0);
    EXPECT_EQ(pair[TURBELO_CR_ENERGY_CLASS], cls);
    EXPECT_NEAR(pair[TURBELO_CR_ENERGY_EFFICIENCY], efficiency, 1e-9);
    EXPECT_NEAR(pair[TURBELO_CR_ELECTRICAL_POWER], 2 * power, 1e-9);
    EXPECT_NEAR(pair[TURBELO_CR_WINTER_DRY_EFFICIENCY], wt, 1e-9);
}

TEST(SeleRotaSearch, SummerDropsCountAsTheWinterOnes)
{
    // Winter at -5 degC, summer at 35 degC: the summer air passes the wheel
    // with the larger drop. With a summer point the search keeps every drop of
    // both seasons within the allowance; without one it also lists wheels
    // whose summer drop is over it.
    for (int material : {1, 4}) {
        SCOPED_TRACE(testing::Message() << "material " << material);
        Unit u;
        u.material = material;
        u.summerT1 = 35;
        u.maxPressureDrop = 150;
        u.requiredEfficiency = 60;
        u.maxWidth = u.maxHeight = 2000; // model wheels only
        u.summerFlag = 1;
        const Selection both = Select(withSupplier(), u);
        ASSERT_GT(both.status, 0);
        for (int i = 0; i < both.status; ++i) {
            const double *r = both.record(i);
            for (int at : {int(TURBELO_CR_SUPPLY_DROP), int(TURBELO_CR_EXHAUST_DROP), TURBELO_CR_SUMMER_FIRST + 10,
                           TURBELO_CR_SUMMER_FIRST + 11})
                EXPECT_LE(r[at], u.maxPressureDrop * 1.03) << "record " << i << ", value " << at;
        }
        u.summerFlag = 0;
        const Selection winterOnly = Select(withSupplier(), u);
        ASSERT_GT(winterOnly.status, both.status);
        // Each wheel only the winter accepts is over the allowance in summer.
        auto listed = [&both](const double *r) {
            for (int i = 0; i < both.status; ++i)
                if (both.record(i)[TURBELO_CR_DIAMETER] == r[TURBELO_CR_DIAMETER]
                    && both.record(i)[TURBELO_CR_WAVE_CODE] == r[TURBELO_CR_WAVE_CODE]
                    && both.record(i)[TURBELO_CR_WHEELS] == r[TURBELO_CR_WHEELS])
                    return true;
            return false;
        };
        int dropped = 0;
        for (int i = 0; i < winterOnly.status; ++i) {
            const double *r = winterOnly.record(i);
            if (listed(r))
                continue;
            ++dropped;
            Unit given = u;
            given.summerFlag = 1;
            given.diameter = r[TURBELO_CR_DIAMETER];
            given.waveCode = static_cast<int>(r[TURBELO_CR_WAVE_CODE]);
            given.mode = r[TURBELO_CR_WHEELS] == 2 ? 1 : 0;
            const Selection rated = Select(withSupplier(), given);
            ASSERT_EQ(rated.status, 1);
            const double *g = rated.record();
            EXPECT_GT(std::max(g[TURBELO_CR_SUMMER_FIRST + 10], g[TURBELO_CR_SUMMER_FIRST + 11]),
                      u.maxPressureDrop * 1.03)
                << given.diameter << " mm, wave " << given.waveCode;
        }
        EXPECT_EQ(dropped, winterOnly.status - both.status);
    }
}

TEST(SeleRotaSearch, FailureCodes)
{
    struct Case {
        const char *name;
        double required, maxDrop, flow, minWidth;
        int status;
    } cases[] = {
        // The last wheel tried decides; without the supplier that is the last model wheel.
        {"drop too high", 10, 1, 5000, 0, TURBELO_DROP_TOO_HIGH},
        {"efficiency too low", 99, 10000, 5000, 0, TURBELO_EFFICIENCY_TOO_LOW},
        {"both", 99, 1, 5000, 0, TURBELO_DROP_AND_EFFICIENCY},
        {"only large wheels fit", 70, 200, 5000, 2700, TURBELO_DIMENSIONS_NOT_MET},
        {"no wheel reaches 0.5 m/s", 70, 200, 10, 0, TURBELO_FACE_VELOCITY_LOW},
        {"even 4000 mm is too fast", 70, 200, 1e6, 0, TURBELO_FACE_VELOCITY_HIGH},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Unit u;
        u.requiredEfficiency = c.required;
        u.maxPressureDrop = c.maxDrop;
        u.flow1 = u.flow2 = c.flow;
        u.minWidth = c.minWidth;
        const Selection s = Select(withoutSupplier(), u);
        EXPECT_EQ(s.status, c.status);
        EXPECT_TRUE(AllZero(s));
    }
}

TEST(SeleRotaSearch, LargeWheelsComeFromTheSupplierOrAreSkipped)
{
    Unit u;
    u.flow1 = u.flow2 = 60000;
    u.requiredEfficiency = 60;
    u.maxPressureDrop = 400;

    const Selection with = Select(withSupplier(), u);
    ASSERT_GT(with.status, 0);
    int large = 0;
    for (int i = 0; i < with.status; ++i) {
        const double *r = with.record(i);
        if (r[TURBELO_CR_DIAMETER] > 2500) {
            ++large;
            const double *code = with.codes[i].value;
            // The type text decodes to what the values say, also when a two-digit
            // segment count shifts its tail.
            EXPECT_EQ(code[8], r[TURBELO_CR_SUPPLIER_VALUE]);
            EXPECT_EQ(code[10], r[TURBELO_CR_ENERGY_CLASS]);
            EXPECT_EQ(code[12], 1); // no purge sector
            EXPECT_EQ(code[7], r[TURBELO_CR_DIAMETER]);
            EXPECT_EQ(code[3], r[TURBELO_CR_WAVE_CODE]);
            EXPECT_GE(r[TURBELO_CR_TEMPERATURE_EFFICIENCY], u.requiredEfficiency / 1.01);
        } else {
            for (double v : with.codes[i].value)
                EXPECT_EQ(v, 0);
        }
    }
    EXPECT_GT(large, 0);

    // Without the supplier each large wheel fails on its own and the search goes on.
    const Selection without = Select(withoutSupplier(), u);
    ASSERT_GT(without.status, 0);
    EXPECT_LT(without.status, with.status);
    for (int i = 0; i < without.status; ++i)
        EXPECT_LE(without.record(i)[TURBELO_CR_DIAMETER], 2500);
    EXPECT_TRUE(AllZero(without, without.status));
}

TEST(SeleRotaSearch, SpeedBelowFifteenIsRaised)
{
    Unit slow;
    slow.speed = 10;
    Unit standard;
    standard.speed = 15;
    const Selection a = Select(withSupplier(), slow), b = Select(withSupplier(), standard);
    ASSERT_GT(a.status, 0);
    ASSERT_EQ(a.status, b.status);
    EXPECT_EQ(std::memcmp(a.candidates.data(), b.candidates.data(), sizeof(CandidateRecord) * a.status), 0);

    // A given wheel keeps 10 rpm.
    slow.diameter = standard.diameter = 1200;
    EXPECT_LT(Select(withSupplier(), slow).record()[TURBELO_CR_TEMPERATURE_EFFICIENCY],
              Select(withSupplier(), standard).record()[TURBELO_CR_TEMPERATURE_EFFICIENCY]);
}

TEST(SeleRotaGiven, ModesZeroOneTwo)
{
    const Selection single = Select(withSupplier(), Given(1200, 0));
    ASSERT_EQ(single.status, 1);
    const double *s = single.record();
    EXPECT_EQ(s[TURBELO_CR_DIAMETER], 1200);
    EXPECT_EQ(s[TURBELO_CR_WAVE_CODE], 3);
    EXPECT_EQ(s[TURBELO_CR_WHEELS], 1);
    EXPECT_GT(s[TURBELO_CR_TEMPERATURE_EFFICIENCY], 70);
    EXPECT_LT(s[TURBELO_CR_TEMPERATURE_EFFICIENCY], 90);
    EXPECT_GT(s[TURBELO_CR_SUPPLY_OUT_T], -5);
    EXPECT_LT(s[TURBELO_CR_SUPPLY_OUT_T], 22);
    EXPECT_TRUE(AllFinite(s));
    EXPECT_TRUE(AllZero(single, 1));

    // Mode 1: two half wheels, each with half of every flow.
    Unit halvesUnit = Given(1200, 1);
    halvesUnit.summerFlag = 1;
    const Selection halves = Select(withSupplier(), halvesUnit);
    ASSERT_EQ(halves.status, 1);
    Unit halfFlow = Given(1200, 0);
    halfFlow.summerFlag = 1;
    halfFlow.flow1 /= 2;
    halfFlow.flow2 /= 2;
    halfFlow.summerFlow1 /= 2;
    halfFlow.summerFlow2 /= 2;
    const Selection half = Select(withSupplier(), halfFlow);
    const double *h = halves.record();
    EXPECT_EQ(h[TURBELO_CR_WHEELS], 1);
    ExpectTwiceOneHalfFlowWheel(h, half.record());

    // Mode 2: two equal wheels in series. A pair of exchangers of efficiency e
    // acts at most as one of 2e / (1 + e); less, since the warmed supply air
    // and the cooled exhaust air pass the second wheel faster and slower.
    const Selection series = Select(withSupplier(), Given(1200, 2));
    ASSERT_EQ(series.status, 1);
    const double *r = series.record();
    EXPECT_TRUE(AllFinite(r));
    const double e = s[TURBELO_CR_TEMPERATURE_EFFICIENCY] / 100;
    EXPECT_LT(r[TURBELO_CR_SUPPLY_OUT_T], -5 + 27 * 2 * e / (1 + e));
    EXPECT_GT(r[TURBELO_CR_SUPPLY_OUT_T], -5 + 27 * (e + 2 * e / (1 + e)) / 2);
    EXPECT_GT(r[TURBELO_CR_SENSIBLE_HEAT], s[TURBELO_CR_SENSIBLE_HEAT]);
    EXPECT_NEAR(r[TURBELO_CR_SUPPLY_DROP], 2 * s[TURBELO_CR_SUPPLY_DROP], 0.05 * s[TURBELO_CR_SUPPLY_DROP]);
    EXPECT_EQ(r[TURBELO_CR_WHEELS], 1);

    Unit bad = Given(1200, 3);
    EXPECT_EQ(Select(withSupplier(), bad).status, TURBELO_BAD_MODE);
}

TEST(SeleRotaGiven, DryAirInSeriesSettlesToo)
{
    // Dry air keeps the humidity between the wheels at 0 from the first pass on;
    // the temperature still has to settle, at the winter and the summer point.
    Unit u = Given(1200);
    u.summerFlag = 1;
    u.rh1 = u.rh2 = u.summerRh1 = u.summerRh2 = 0;
    const Selection single = Select(withSupplier(), u);
    u.mode = 2;
    const Selection series = Select(withSupplier(), u);
    ASSERT_EQ(single.status, 1);
    ASSERT_EQ(series.status, 1);
    // Only a settled pass closes the balance of the pair: the supply air leaving
    // the second wheel is the air the first one was rated with.
    const double *r = series.record();
    const double P = u.pressure * 100;
    const ashrae::BalanceError winter = ashrae::Balance({u.flow1, u.t1, 0}, r[TURBELO_CR_SUPPLY_OUT_T], 0,
                                                        {u.flow2, u.t2, 0}, r[TURBELO_CR_EXHAUST_OUT_T], 0, 0, P);
    const int at = TURBELO_CR_SUMMER_FIRST;
    const ashrae::BalanceError summer = ashrae::Balance({u.summerFlow1, u.summerT1, 0}, r[at + 4], 0,
                                                        {u.summerFlow2, u.summerT2, 0}, r[at + 6], 0, 0, P);
    EXPECT_LT(winter.heat, 1e-3);
    EXPECT_LT(summer.heat, 1e-3);
    EXPECT_GT(r[TURBELO_CR_SUPPLY_OUT_T], single.record()[TURBELO_CR_SUPPLY_OUT_T]);
    EXPECT_LT(r[at + 4], single.record()[at + 4]);
}

TEST(SeleRotaGiven, FaceVelocityLimits)
{
    struct Case {
        double D, flow;
        int mode;
        int status;
    } cases[] = {
        {500, 20000, 0, TURBELO_FACE_VELOCITY_HIGH},
        {2500, 500, 0, TURBELO_FACE_VELOCITY_LOW},
        {1200, 1000, 1, TURBELO_FACE_VELOCITY_LOW}, // two halves of 500 m3/h
        {600, 15000, 2, TURBELO_FACE_VELOCITY_HIGH},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.D << " mm, " << c.flow << " m3/h, mode " << c.mode);
        Unit u = Given(c.D, c.mode);
        u.flow1 = u.flow2 = c.flow;
        const Selection s = Select(withSupplier(), u);
        EXPECT_EQ(s.status, c.status);
        EXPECT_TRUE(AllZero(s));
    }
}

TEST(SeleRotaGiven, RefusedBeforeRating)
{
    struct Case {
        const char *name;
        double D;
        int mode, wave, material, drive, checkFlag;
        double maxWidth, maxHeight;
        int status;
    } cases[] = {
        {"wave code 6 up to 2500 mm", 1200, 0, 6, 1, 1, 0, 0, 0, TURBELO_WAVE_NOT_AVAILABLE},
        {"wave code 0", 1200, 0, 0, 1, 1, 0, 0, 0, TURBELO_BAD_WAVE_CODE},
        {"wave code 7", 3000, 0, 7, 1, 1, 0, 0, 0, TURBELO_BAD_WAVE_CODE},
        {"material 6", 1200, 0, 3, 6, 1, 0, 0, 0, TURBELO_MATERIAL_NOT_AVAILABLE},
        {"material 2 above 2500 mm", 3000, 0, 3, 2, 1, 0, 0, 0, TURBELO_MATERIAL_NOT_AVAILABLE},
        {"drive kind 9", 1200, 0, 3, 1, 9, 0, 0, 0, TURBELO_BAD_DRIVE_KIND},
        {"drive kind 65535 is -1", 1200, 0, 3, 1, 65535, 0, 0, 0, TURBELO_BAD_DRIVE_KIND},
        {"drive kind 5", 1200, 0, 3, 1, 5, 0, 0, 0, TURBELO_DRIVE_NOT_AVAILABLE},
        {"casing check", 1200, 0, 3, 1, 1, 1, 0, 0, TURBELO_WHEEL_TOO_LARGE},
        {"any casing check flag checks", 1200, 0, 3, 1, 1, 2, 0, 0, TURBELO_WHEEL_TOO_LARGE},
        {"two wheels side by side too wide", 1500, 1, 3, 1, 1, 0, 3000, 2000, TURBELO_DIMENSIONS_NOT_MET},
        {"two wheels stacked", 1500, 1, 3, 1, 1, 0, 3000, 0, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Unit u = Given(c.D, c.mode);
        u.waveCode = c.wave;
        u.material = c.material;
        u.driveKind = c.drive;
        u.casingCheckFlag = c.checkFlag;
        u.checkWidth = 1200;
        u.checkHeight = 0; // takes the width
        u.maxWidth = c.maxWidth;
        u.maxHeight = c.maxHeight;
        const Selection s = Select(withSupplier(), u);
        EXPECT_EQ(s.status, c.status);
        if (c.status != 1) {
            EXPECT_TRUE(AllZero(s));
        }
    }
}

TEST(SeleRotaGiven, SeriesThatNeverSettlesIsCapped)
{
    // Humid outdoor air at 20 degC against exhaust air at -30 degC on a
    // condensing foil: the passes end up alternating between two states and
    // never settle. They stop and say so.
    Unit u = Given(1200, 2);
    u.material = 5;
    u.t1 = 20;
    u.rh1 = 90;
    u.t2 = -30;
    u.rh2 = 80;
    const Selection s = Select(withSupplier(), u);
    EXPECT_EQ(s.status, TURBELO_SERIES_NOT_CONVERGED);
    EXPECT_TRUE(AllZero(s));
}

TEST(SeleRotaInputs, PressureAndDiameterOutsideTheirRange)
{
    struct Case {
        const char *name;
        double D, pressure;
        int status;
    } cases[] = {
        {"search at no pressure", 0, 0, TURBELO_BAD_PRESSURE},
        {"search at a negative pressure", 0, -1013, TURBELO_BAD_PRESSURE},
        {"given wheel at no pressure", 1200, 0, TURBELO_BAD_PRESSURE},
        {"given wheel at a negative pressure", 1200, -5, TURBELO_BAD_PRESSURE},
        {"large wheel at a negative pressure", 3000, -1013, TURBELO_BAD_PRESSURE},
        {"search above 2000 mbar", 0, 2000.5, TURBELO_BAD_PRESSURE},
        {"given wheel below 300 mbar", 1200, 299.5, TURBELO_BAD_PRESSURE},
        {"negative diameter", -1200, 1013, TURBELO_BAD_DIAMETER},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Unit u = Given(c.D);
        u.pressure = c.pressure;
        const Selection s = Select(withSupplier(), u);
        EXPECT_EQ(s.status, c.status);
        EXPECT_TRUE(AllZero(s));
    }
}

TEST(SeleRotaInputs, AirOutsideTheMoistAirRange)
{
    using M = double Unit::*;
    struct Case {
        const char *name;
        M t;
        double tValue;
        M rh;
        double rhValue;
        int summerFlag, status;
    } cases[] = {
        {"outdoor air below -100 degC", &Unit::t1, -100.5, &Unit::rh1, 80, 0, TURBELO_BAD_NUMBER},
        {"exhaust air below absolute zero", &Unit::t2, -300, &Unit::rh2, 40, 0, TURBELO_BAD_NUMBER},
        {"dry exhaust air above 200 degC", &Unit::t2, 200.5, &Unit::rh2, 0, 0, TURBELO_BAD_NUMBER},
        {"negative humidity", &Unit::t1, -5, &Unit::rh1, -0.5, 0, TURBELO_BAD_NUMBER},
        {"humidity above saturation", &Unit::t2, 22, &Unit::rh2, 100.5, 0, TURBELO_BAD_NUMBER},
        {"more vapour than the atmosphere holds", &Unit::t2, 120, &Unit::rh2, 60, 0, TURBELO_BAD_NUMBER},
        {"summer air above 200 degC", &Unit::summerT1, 250, &Unit::summerRh1, 0, 1, TURBELO_BAD_NUMBER},
        {"summer air not read without the summer point", &Unit::summerT1, 250, &Unit::summerRh1, 0, 0, 1},
        {"saturated exhaust", &Unit::t2, 22, &Unit::rh2, 100, 0, 1},
    };
    for (double D : {0.0, 1200.0, 3000.0}) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << D << " mm");
            Unit u = Given(D, D == 1200 ? 2 : 0);
            u.flow1 = u.flow2 = u.summerFlow1 = u.summerFlow2 = D == 3000 ? 30000 : 5000;
            u.summerFlag = c.summerFlag;
            u.*c.t = c.tValue;
            u.*c.rh = c.rhValue;
            const Selection s = Select(withSupplier(), u);
            if (c.status == 1) {
                EXPECT_GE(s.status, 1);
            } else {
                EXPECT_EQ(s.status, c.status);
                EXPECT_TRUE(AllZero(s));
            }
        }
    }
}

TEST(SeleRotaInputs, NoRecordHoldsANumberThatIsNot)
{
    // Every number SeleRota takes, made not a number or infinite, in a search and
    // in the ratings of a given wheel, summer point and casing check asked for:
    // refused with a code and cleared arrays. Only the rotor speed is replaced
    // instead, like any speed outside its range, and the casing check sizes are
    // not read without the casing check.
    using M = double Unit::*;
    const M members[] = {&Unit::pressureDifference, &Unit::diameter, &Unit::speed, &Unit::flow1, &Unit::t1,
                         &Unit::rh1, &Unit::flow2, &Unit::t2, &Unit::rh2, &Unit::pressure,
                         &Unit::requiredEfficiency, &Unit::maxPressureDrop, &Unit::summerFlow1, &Unit::summerT1,
                         &Unit::summerRh1, &Unit::summerFlow2, &Unit::summerT2, &Unit::summerRh2, &Unit::minWidth,
                         &Unit::minHeight, &Unit::maxWidth, &Unit::maxHeight, &Unit::checkWidth,
                         &Unit::checkHeight, &Unit::efficiencyFactor};
    struct Setup {
        const char *name;
        double D, flow;
        int mode, casingCheck;
    } setups[] = {
        {"search", 0, 5000, 0, 0},         {"one wheel", 1200, 5000, 0, 1}, {"two halves", 1200, 10000, 1, 1},
        {"in series", 1200, 5000, 2, 1},   {"large wheel", 3000, 30000, 0, 0},
    };
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
    for (const Setup &setup : setups) {
        Unit base = Given(setup.D, setup.mode);
        base.flow1 = base.flow2 = base.summerFlow1 = base.summerFlow2 = setup.flow;
        base.summerFlag = 1;
        base.casingCheckFlag = setup.casingCheck;
        base.checkWidth = base.checkHeight = 1300;
        ASSERT_GE(Select(withSupplier(), base).status, 1) << setup.name;
        for (M m : members) {
            const bool replaced = m == &Unit::speed;
            const bool unread = setup.casingCheck == 0 && (m == &Unit::checkWidth || m == &Unit::checkHeight);
            for (double v : bad) {
                SCOPED_TRACE(testing::Message() << setup.name << ", member " << (&m - members) << " = " << v);
                Unit u = base;
                u.*m = v;
                const Selection s = Select(withSupplier(), u);
                if (replaced || unread) {
                    ASSERT_GE(s.status, 1);
                    for (int i = 0; i < s.status && i < TURBELO_MAX_RECORDS; ++i)
                        EXPECT_TRUE(AllFinite(s.record(i)));
                } else {
                    EXPECT_GT(s.status, TURBELO_MAX_RECORDS);
                    EXPECT_TRUE(AllZero(s));
                }
            }
        }
    }
}

TEST(SeleRotaGiven, OutputArraysAreClearedFirst)
{
    Selection s;
    std::memset(s.candidates.data(), 0x7f, sizeof(CandidateRecord) * TURBELO_MAX_RECORDS);
    std::memset(s.codes.data(), 0x7f, sizeof(SupplierCodeRecord) * TURBELO_MAX_RECORDS);
    Unit u = Given(1200, 3);
    s.status = withSupplier().SeleRota(u.pressureDifference, 0, nullptr, 101, 0, 0, 0, 0, 0, u.mode, 0, 1, 1, 1, 0, 3,
                                       1, 0, 0, 101, u.diameter, 15, 5000, -5, 80, 5000, 22, 40, 1013, 70, 200, 0, 0,
                                       0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, s.candidates.data(), s.codes.data());
    EXPECT_EQ(s.status, TURBELO_BAD_MODE);
    EXPECT_TRUE(AllZero(s));
    EXPECT_EQ(withSupplier().SeleRota(0, 0, nullptr, 101, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 3, 1, 0, 0, 101, 1200, 15,
                                      5000, -5, 80, 5000, 22, 40, 1013, 70, 200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                      1, nullptr, s.codes.data()),
              TURBELO_NO_BUFFER);
}

TEST(SeleRotaGiven, NormalStatesWithoutTransfer)
{
    // Dry inlets: no moisture moves and the total heat is the sensible heat.
    Unit dry = Given(1200);
    dry.rh1 = 0;
    const Selection dryRun = Select(withSupplier(), dry);
    const double *d = dryRun.record();
    EXPECT_EQ(d[TURBELO_CR_TOTAL_HEAT], d[TURBELO_CR_SENSIBLE_HEAT]);
    EXPECT_EQ(d[TURBELO_CR_HUMIDITY_EFFICIENCY], 0);
    EXPECT_EQ(d[TURBELO_CR_MOISTURE], 0);
    EXPECT_EQ(d[TURBELO_CR_SUPPLY_OUT_RH], 0);

    // Equal inlet states: nothing to recover, and no division by zero.
    for (int material : {1, 2, 3}) {
        SCOPED_TRACE(material);
        Unit same = Given(1200);
        same.material = material;
        same.t1 = same.t2 = 20;
        same.rh1 = same.rh2 = 40;
        const Selection s = Select(withSupplier(), same);
        ASSERT_EQ(s.status, 1);
        EXPECT_TRUE(AllFinite(s.record()));
        EXPECT_EQ(s.record()[TURBELO_CR_TEMPERATURE_EFFICIENCY], 0);
        EXPECT_EQ(s.record()[TURBELO_CR_HUMIDITY_EFFICIENCY], 0);
        EXPECT_EQ(s.record()[TURBELO_CR_SENSIBLE_HEAT], 0);
    }

    // Aluminium above the exhaust dew point: no moisture moves.
    Unit above = Given(1200);
    above.rh2 = 20;
    const Selection aboveRun = Select(withSupplier(), above);
    const double *a = aboveRun.record();
    EXPECT_EQ(a[TURBELO_CR_HUMIDITY_EFFICIENCY], 0);
    EXPECT_EQ(a[TURBELO_CR_MOISTURE], 0);
    EXPECT_EQ(a[TURBELO_CR_CONDENSATE], 0);
}

TEST(SeleRotaGiven, RotorSpeedOnAHygroscopicWheel)
{
    // From 15 rpm on the sensible efficiency no longer changes, the humidity efficiency still rises.
    Unit u = Given(1200);
    u.material = 2;
    u.speed = 15;
    const Selection at15 = Select(withSupplier(), u);
    u.speed = 20;
    const Selection at20 = Select(withSupplier(), u);
    EXPECT_NEAR(at15.record()[TURBELO_CR_TEMPERATURE_EFFICIENCY], at20.record()[TURBELO_CR_TEMPERATURE_EFFICIENCY],
                1e-9);
    EXPECT_GT(at20.record()[TURBELO_CR_HUMIDITY_EFFICIENCY], at15.record()[TURBELO_CR_HUMIDITY_EFFICIENCY]);
}

TEST(SeleRotaGiven, SummerPointAndPurgeSector)
{
    Unit u = Given(1200);
    u.summerFlag = 1;
    u.purgeFlag = 1;
    const Selection run = Select(withSupplier(), u);
    const double *r = run.record();
    EXPECT_GT(r[TURBELO_CR_SUMMER_FIRST], 0);         // summer total heat
    EXPECT_GT(r[TURBELO_CR_SUMMER_FIRST + 2], 60);    // summer temperature efficiency
    EXPECT_GT(r[TURBELO_CR_SUMMER_DRY_EFFICIENCY], 60);
    EXPECT_EQ(r[TURBELO_CR_OACF_250_PURGE], r[TURBELO_CR_OACF_250]);
    EXPECT_EQ(r[TURBELO_CR_EATR_250_PURGE], r[TURBELO_CR_EATR_250]);
    double oacf = 0, eatr = 0;
    withSupplier().Torna_OACF_EATR(1200, 5000, 250, 15, 1, &oacf, &eatr);
    EXPECT_EQ(r[TURBELO_CR_OACF], oacf);
    EXPECT_EQ(r[TURBELO_CR_EATR], eatr);
}

TEST(SeleRotaLargeWheel, RatedByTheSupplierInEveryMode)
{
    for (int mode : {0, 1, 2}) {
        SCOPED_TRACE(mode);
        Unit u = Given(3000, mode);
        u.flow1 = u.flow2 = 30000;
        const Selection s = Select(withSupplier(), u);
        ASSERT_EQ(s.status, 1); // mode 1 too: rated, not "found nothing"
        const double *r = s.record();
        EXPECT_TRUE(AllFinite(r));
        EXPECT_EQ(r[TURBELO_CR_WHEELS], mode == 1 ? 2 : 1);
        EXPECT_GT(r[TURBELO_CR_TEMPERATURE_EFFICIENCY], 60);
        EXPECT_GT(r[TURBELO_CR_MASS], 0);
        EXPECT_GT(r[TURBELO_CR_PRICE], 0);
        EXPECT_EQ(s.codes[0].value[7], 3000);
        EXPECT_EQ(s.codes[0].value[10], r[TURBELO_CR_ENERGY_CLASS]);
    }
    // 4000 mm: the two-digit segment count shifts the type text by one.
    Unit u = Given(4000);
    u.flow1 = u.flow2 = 30000;
    u.purgeFlag = 1;
    const Selection s = Select(withSupplier(), u);
    ASSERT_EQ(s.status, 1);
    EXPECT_EQ(s.codes[0].value[8], 10);
    EXPECT_EQ(s.codes[0].value[10], s.record()[TURBELO_CR_ENERGY_CLASS]);
    EXPECT_EQ(s.codes[0].value[12], 2); // purge sector
}

TEST(SeleRotaLargeWheel, OfferedOptionsAreTheSuppliersOptionCodes)
{
    // Above 2500 mm the supplier's option code must be one it offers (101, 111, ..., 191);
    // the option code that prices the casing plays no part in it.
    struct Case {
        int supplierOption, option, status;
    } cases[] = {
        {101, 0, 1},   {191, 250, 1}, {151, 101, 1},
        {0, 101, TURBELO_OPTION_NOT_AVAILABLE}, {105, 101, TURBELO_OPTION_NOT_AVAILABLE},
        {201, 101, TURBELO_OPTION_NOT_AVAILABLE},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "supplier option " << c.supplierOption << ", option " << c.option);
        Unit u = Given(3000);
        u.flow1 = u.flow2 = 30000;
        u.supplierOptionCode = c.supplierOption;
        u.optionCode = c.option;
        EXPECT_EQ(Select(withSupplier(), u).status, c.status);
    }
    // A search with no casing option still finds large wheels.
    Unit search;
    search.flow1 = search.flow2 = 60000;
    search.requiredEfficiency = 60;
    search.maxPressureDrop = 400;
    search.optionCode = 0;
    const Selection s = Select(withSupplier(), search);
    ASSERT_GT(s.status, 0);
    int large = 0;
    for (int i = 0; i < s.status; ++i)
        large += s.record(i)[TURBELO_CR_DIAMETER] > 2500 ? 1 : 0;
    EXPECT_GT(large, 0);
}

TEST(SeleRotaLargeWheel, SupplierFailures)
{
    Unit u = Given(3000);
    u.flow1 = u.flow2 = 30000;
    EXPECT_EQ(Select(withoutSupplier(), u).status, TURBELO_SUPPLIER_MISSING);
    u.mode = 2;
    EXPECT_EQ(Select(withoutSupplier(), u).status, TURBELO_SUPPLIER_MISSING);

    Unit text = Given(3000);
    text.flow1 = text.flow2 = 30000;
    text.modelText = nullptr; // as empty
    EXPECT_EQ(Select(withSupplier(), text).status, 1);
    const std::string longest(TURBELO_MODEL_TEXT_MAX_LENGTH, 'M');
    text.modelText = longest.c_str();
    EXPECT_EQ(Select(withSupplier(), text).status, 1);
    const std::string tooLong = longest + "M";
    text.modelText = tooLong.c_str();
    const Selection refused = Select(withSupplier(), text);
    EXPECT_EQ(refused.status, TURBELO_MODEL_TEXT_TOO_LONG);
    EXPECT_TRUE(AllZero(refused));

    // Outside what the supplier's model covers (slower than 0.5 m/s): a failed calculation.
    Unit slow = Given(3000);
    slow.flow1 = slow.flow2 = 3000;
    EXPECT_EQ(Select(withSupplier(), slow).status, TURBELO_DIMENSIONS_NOT_MET);
}

TEST(SeleRotaLargeWheel, SupplierFoundBesideALibraryLoadedByARelativePath)
{
    // A client that loads the library by a relative path and then changes its
    // directory still gets the supplier's library from beside it.
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("turbelo-" + std::to_string(getpid()));
    fs::create_directories(root / "install");
    for (const char *file : {"libTurbeloLib.so", "libKLINGENBURG_CPQ.so"})
        fs::copy_file(fs::path(InstalledFolder()) / file, root / "install" / file, fs::copy_options::overwrite_existing);
    const fs::path before = fs::current_path();
    fs::current_path(root);
    void *library = dlopen("./install/libTurbeloLib.so", RTLD_NOW | RTLD_LOCAL);
    fs::current_path(before);
    ASSERT_NE(library, nullptr) << dlerror();
    TurbeloApi api;
    api.SeleRota = reinterpret_cast<decltype(&::SeleRota)>(dlsym(library, "SeleRota"));
    ASSERT_NE(api.SeleRota, nullptr);
    Unit u = Given(3000);
    u.flow1 = u.flow2 = 30000;
    EXPECT_EQ(Select(api, u).status, 1);
    fs::remove_all(root);
}

} // namespace
} // namespace turbelo::test
