// Every record SeleRota writes, held against the ASHRAE equations: the heat and
// the water the supply air gains leave the exhaust air (condensate and frost
// included) at the streams' real inlet densities, no outlet lies above
// saturation (over ice below 0 degC), the heat of the record is the supply
// air's enthalpy rise, and water that deposits below 0 degC is reported as
// frost. Searches over the five foils and the three modes of a given wheel,
// model wheels and the supplier's.
#include "AshraeAir.h"
#include "TurbeloClient.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace turbelo::test {
namespace {

struct Duty {
    const char *name;
    double flow1, t1, rh1, flow2, t2, rh2; // winter supply, exhaust
    double sFlow1, sT1, sRh1, sFlow2, sT2, sRh2; // summer
    double pressure; // mbar
};

// Small and large flows, balanced and not, dry, humid and freezing climates,
// at sea level and at 1000 m.
const Duty kDuties[] = {
    {"1500 balanced, mild", 1500, -5, 80, 1500, 22, 40, 1500, 32, 50, 1500, 26, 50, 1013},
    {"4000 hard frost", 4000, -20, 90, 4000, 22, 50, 4000, 34, 40, 4000, 26, 50, 1013},
    {"6000 less exhaust", 6000, -10, 85, 4800, 21, 45, 6000, 30, 60, 4800, 25, 55, 1013},
    {"9000 more exhaust", 8000, -5, 80, 9000, 24, 55, 8000, 35, 35, 9000, 24, 50, 1013},
    {"12000 humid room", 12000, 0, 95, 12000, 22, 60, 12000, 28, 75, 12000, 26, 60, 1013},
    {"20000 at 1000 m", 20000, -15, 70, 18000, 20, 35, 20000, 33, 40, 18000, 26, 45, 900},
    {"30000 cold and dry", 30000, -25, 60, 30000, 20, 25, 30000, 36, 30, 30000, 25, 50, 1013},
};

// Every record's figures at one point: block 0 winter, 28 summer.
struct Point {
    ashrae::Stream supply, exhaust;
};

void CheckBlock(const double *r, int at, const Point &per, double wheels, double p, const std::string &what)
{
    SCOPED_TRACE(what);
    const double sT = r[at + 4], sRh = r[at + 5], eT = r[at + 6], eRh = r[at + 7], cond = r[at + 13];
    ASSERT_TRUE(std::isfinite(sT) && std::isfinite(eT));
    const ashrae::BalanceError e = ashrae::Balance(per.supply, sT, sRh, per.exhaust, eT, eRh, cond, p);
    EXPECT_LE(e.heat, 0.01) << "supply " << sT << "/" << sRh << ", exhaust " << eT << "/" << eRh << ", "
                            << cond << " kg/h";
    EXPECT_LE(e.moisture, 0.01) << "supply " << sT << "/" << sRh << ", exhaust " << eT << "/" << eRh << ", "
                                << cond << " kg/h";
    // The heat of the record is the supply air's, all wheels, at its real density.
    EXPECT_NEAR(r[at + 0], std::fabs(e.supplyGain) * wheels, 0.01 * std::fabs(e.supplyGain) * wheels + 1e-6);
    for (double rh : {sRh, eRh}) {
        EXPECT_GE(rh, 0);
        EXPECT_LE(rh, 100 + 1e-6);
    }
    EXPECT_GE(cond, 0);
    // Water deposited on an exhaust side below 0 degC (it leaves saturated) is frost.
    if (eT < 0 && cond > 0 && eRh >= 100 - 1e-9) {
        EXPECT_EQ(r[at == 0 ? TURBELO_CR_FROST_RISK : at + 14], 1);
    }
}

void CheckRecord(const double *r, const Duty &d, int perWheelDivisor, bool summer)
{
    const double p = d.pressure * 100;
    const double n = perWheelDivisor;
    const Point winter{{d.flow1 / n, d.t1, d.rh1}, {d.flow2 / n, d.t2, d.rh2}};
    const std::string name = std::string(d.name) + ", D " + std::to_string(int(r[TURBELO_CR_DIAMETER])) + ", wave "
                             + std::to_string(int(r[TURBELO_CR_WAVE_CODE])) + ", wheels "
                             + std::to_string(int(r[TURBELO_CR_WHEELS]));
    CheckBlock(r, 0, winter, n, p, name + ", winter");
    if (summer) {
        const Point s{{d.sFlow1 / n, d.sT1, d.sRh1}, {d.sFlow2 / n, d.sT2, d.sRh2}};
        CheckBlock(r, TURBELO_CR_SUMMER_FIRST, s, n, p, name + ", summer");
    }
}

Unit UnitOf(const Duty &d, int material)
{
    Unit u;
    u.material = material;
    u.flow1 = d.flow1, u.t1 = d.t1, u.rh1 = d.rh1;
    u.flow2 = d.flow2, u.t2 = d.t2, u.rh2 = d.rh2;
    u.summerFlag = 1;
    u.summerFlow1 = d.sFlow1, u.summerT1 = d.sT1, u.summerRh1 = d.sRh1;
    u.summerFlow2 = d.sFlow2, u.summerT2 = d.sT2, u.summerRh2 = d.sRh2;
    u.pressure = d.pressure;
    u.requiredEfficiency = 60;
    u.maxPressureDrop = 300;
    return u;
}

TEST(RecordBalance, EverySearchRecordClosesItsBalanceInBothSeasons)
{
    int records = 0;
    for (int material = 1; material <= 5; ++material)
        for (const Duty &d : kDuties) {
            SCOPED_TRACE(testing::Message() << "material " << material);
            const Selection s = Select(InstalledLibrary(), UnitOf(d, material));
            ASSERT_GT(s.status, 0) << d.name;
            for (int i = 0; i < s.status; ++i, ++records) {
                const double *r = s.record(i);
                CheckRecord(r, d, int(r[TURBELO_CR_WHEELS]), true);
            }
        }
    EXPECT_GT(records, 500);
}

TEST(RecordBalance, GivenWheelsCloseTheirBalanceInEveryMode)
{
    // One wheel, two halves and two in series; model wheels and the supplier's.
    struct Case {
        double D;
        int material, mode;
    } cases[] = {
        {1600, 1, 0}, {1600, 2, 1}, {1600, 3, 2}, {1800, 4, 2}, {2000, 5, 0}, {2400, 1, 2},
        {2800, 1, 0}, {3000, 3, 1}, {2800, 4, 2},
    };
    for (const Case &c : cases)
        for (const Duty &d : kDuties) {
            SCOPED_TRACE(testing::Message() << d.name << ", D " << c.D << ", material " << c.material << ", mode "
                                            << c.mode);
            Unit u = UnitOf(d, c.material);
            u.diameter = c.D;
            u.mode = c.mode;
            const Selection s = Select(InstalledLibrary(), u);
            // A wheel that does not suit the flow (the supplier's refuses it as a whole).
            if (s.status == TURBELO_FACE_VELOCITY_HIGH || s.status == TURBELO_FACE_VELOCITY_LOW
                || (c.D > 2500 && s.status == TURBELO_DIMENSIONS_NOT_MET))
                continue;
            ASSERT_EQ(s.status, 1);
            const double *r = s.record();
            // Two halves rate each half with half the flows; a series pair
            // carries the whole flow through both wheels.
            CheckRecord(r, d, c.mode == 1 ? 2 : 1, r[TURBELO_CR_SUMMER_FIRST + 4] != 0);
        }
}

} // namespace
} // namespace turbelo::test
