// Wheels above 2500 mm as the rotor supplier's library (our stand-in) rates
// them, seen through SeleRota: the records close their heat and moisture
// balance at the streams' real densities, and a range of wheels runs on
// across 2500 mm without a jump.
#include "AshraeAir.h"
#include "TurbeloClient.h"

#include <gtest/gtest.h>

#include <cmath>

namespace turbelo::test {
namespace {

using ashrae::Stream;

TEST(SupplierWheel, RecordsCloseTheirHeatBalance)
{
    struct Case {
        const char *name;
        double D;
        int material, wave;
        Stream supply, exhaust;
        bool summer;
    } cases[] = {
        {"condensing aluminium wheel", 2600, 1, 3, {30000, -5, 80}, {30000, 22, 40}, false},
        {"hard frost, heavy condensate", 2600, 1, 1, {30000, -20, 90}, {30000, 22, 60}, false},
        {"less exhaust than supply", 3000, 1, 3, {40000, -5, 80}, {30000, 22, 50}, false},
        {"more exhaust than supply", 3000, 3, 5, {30000, -5, 80}, {40000, 22, 50}, false},
        {"sorption wheel", 3000, 4, 2, {40000, -10, 80}, {40000, 22, 40}, false},
        {"summer point, supply cooled", 2800, 1, 3, {30000, 32, 45}, {30000, 24, 50}, true},
        {"summer point, sorption", 2800, 4, 3, {30000, 32, 60}, {30000, 24, 50}, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Unit u;
        u.diameter = c.D;
        u.material = c.material;
        u.waveCode = c.wave;
        u.summerFlag = c.summer ? 1 : 0;
        // A summer case keeps a winter point the wheel can rate.
        const Stream winterSupply = c.summer ? Stream{c.supply.flow, -5, 80} : c.supply;
        const Stream winterExhaust = c.summer ? Stream{c.exhaust.flow, 22, 40} : c.exhaust;
        u.flow1 = winterSupply.flow;
        u.t1 = winterSupply.t;
        u.rh1 = winterSupply.rh;
        u.flow2 = winterExhaust.flow;
        u.t2 = winterExhaust.t;
        u.rh2 = winterExhaust.rh;
        u.summerFlow1 = c.supply.flow;
        u.summerT1 = c.supply.t;
        u.summerRh1 = c.supply.rh;
        u.summerFlow2 = c.exhaust.flow;
        u.summerT2 = c.exhaust.t;
        u.summerRh2 = c.exhaust.rh;
        const Selection s = Select(InstalledLibrary(), u);
        ASSERT_EQ(s.status, 1);
        const double *r = s.record();
        const int at = c.summer ? TURBELO_CR_SUMMER_FIRST : 0; // the summer block mirrors 0..13
        const ashrae::BalanceError b = ashrae::Balance(c.supply, r[at + 4], r[at + 5], c.exhaust, r[at + 6],
                                                       r[at + 7], r[at + 13], u.pressure * 100);
        EXPECT_LT(b.heat, 0.005);
        EXPECT_LT(b.moisture, 0.005);
        EXPECT_NEAR(r[at + TURBELO_CR_TOTAL_HEAT], std::fabs(b.supplyGain), 0.005 * std::fabs(b.supplyGain));
        // No outlet above saturation: what would be is condensate.
        EXPECT_LE(r[at + TURBELO_CR_SUPPLY_OUT_RH], 100 + 1e-9);
        EXPECT_LE(r[at + TURBELO_CR_EXHAUST_OUT_RH], 100 + 1e-9);
        EXPECT_GE(r[at + TURBELO_CR_CONDENSATE], 0);
    }
}

TEST(SupplierWheel, RangeRunsOnAcrossTwentyFiveHundred)
{
    // The model's largest wheel and the supplier's smallest, same unit.
    for (int material : {1, 3}) {
        for (int wave : {1, 3, 5}) {
            SCOPED_TRACE(testing::Message() << "material " << material << ", wave " << wave);
            Unit u;
            u.flow1 = u.flow2 = 30000;
            u.material = material;
            u.waveCode = wave;
            u.diameter = 2500;
            const Selection model = Select(InstalledLibrary(), u);
            u.diameter = 2600;
            const Selection supplier = Select(InstalledLibrary(), u);
            ASSERT_EQ(model.status, 1);
            ASSERT_EQ(supplier.status, 1);
            const double *m = model.record(), *s = supplier.record();
            EXPECT_NEAR(s[TURBELO_CR_TEMPERATURE_EFFICIENCY], m[TURBELO_CR_TEMPERATURE_EFFICIENCY], 4);
            for (int i : {TURBELO_CR_MASS, TURBELO_CR_PRICE}) {
                EXPECT_GT(s[i], m[i]) << i; // a larger wheel, a larger casing
                EXPECT_LT(s[i], 1.25 * m[i]) << i;
            }
        }
    }
}

} // namespace
} // namespace turbelo::test
