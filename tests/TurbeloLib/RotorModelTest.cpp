// The rotor model against its own curves, where no correction applies.
#include "EnergyClass.h"
#include "RotorModel.h"
#include "TurbeloLib.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace turbelo {
namespace {

// 1200 mm wheel with its 100 mm hub: one side of the annulus, m2 (pi as 3.14).
constexpr double kArea = 3.14 * 0.5 * (0.6 * 0.6 - 0.05 * 0.05);

RotorInput Wheel(int material, int code, double coldFlow, double warmFlow)
{
    RotorInput in;
    in.coldFlow = coldFlow;
    in.coldT = 0;
    in.coldRh = 60;
    in.warmFlow = warmFlow;
    in.warmT = 20;
    in.warmRh = 40;
    in.supplySide = 1;
    in.speed = 15; // no speed correction
    in.material = material;
    in.waveCode = code;
    in.diameter = 1.2;
    in.hubDiameter = 0.1;
    in.pressure = 101300;
    return in;
}

TEST(RotorModel, BalancedFlowsFollowTheTabledCurves)
{
    struct Case {
        int material, code;
        double a, b, c;      // sensible curve
        double q2, q1, q0;   // pressure-drop curve
    } cases[] = {
        {2, 3, -0.2, -4.8, 89.2, 2.0061, 56.589, -0.4656},
        {2, 5, 0.49, -7.22, 81.61, 0, 24.418, 0.1732},
        {4, 2, -0.2544, -0.817, 84.6138, 1.9713, 68.465, -2.0911},
    };
    for (const Case &c : cases) {
        for (double flow : {2000.0, 5000.0, 9000.0}) {
            SCOPED_TRACE(testing::Message() << "material " << c.material << ", code " << c.code << ", " << flow);
            const RotorResult r = CalculateRotor(Wheel(c.material, c.code, flow, flow));
            ASSERT_EQ(r[kStatus], 0);
            const double v = flow / 3600 / kArea;
            EXPECT_NEAR(r[kTemperatureEff], c.a * v * v + c.b * v + c.c, 1e-9);
            EXPECT_NEAR(r[kSupplyDropStd], c.q2 * v * v + c.q1 * v + c.q0, 1e-9);
            EXPECT_NEAR(r[kSupplyOutT], (c.a * v * v + c.b * v + c.c) / 100 * 20, 1e-9);
        }
    }
}

TEST(RotorModel, UnbalancedFlowsMixTowardsCounterflow)
{
    // Less supply than exhaust: eff0 at the smaller velocity, moved 1.4 of the way to
    // the counterflow effectiveness of that imbalance.
    const double G = 4000 / 3600.0 / kArea, F = 5000 / 3600.0 / kArea;
    const double eff0 = -0.2 * G * G - 4.8 * G + 89.2; // material 2, code 3
    const double e0 = eff0 / 100, ntu = e0 / (1 - e0), cr = G / F;
    const double E = std::exp(-ntu * (1 - cr));
    const double ecf = (1 - E) * 100 / (1 - cr * E);
    const RotorResult r = CalculateRotor(Wheel(2, 3, 4000, 5000));
    EXPECT_NEAR(r[kTemperatureEff], eff0 + 1.4 * (ecf - eff0), 1e-9);
    RotorInput variant = Wheel(2, 3, 4000, 5000);
    variant.variant = 1;
    EXPECT_NEAR(CalculateRotor(variant)[kTemperatureEff], eff0 + 0.83 * (ecf - eff0), 1e-9);
}

TEST(RotorModel, FaceVelocityFailuresKeepOnlyTheHalfDiameter)
{
    const RotorResult fast = CalculateRotor(Wheel(1, 3, 40000, 40000));
    EXPECT_EQ(fast[kStatus], TURBELO_FACE_VELOCITY_HIGH);
    EXPECT_NEAR(fast[kHalfDiameter], 0.65, 1e-12);
    const RotorResult slow = CalculateRotor(Wheel(1, 3, 900, 5000));
    EXPECT_EQ(slow[kStatus], TURBELO_FACE_VELOCITY_LOW);
    for (int i = 0; i < kRotorValues; ++i)
        if (i != kStatus && i != kHalfDiameter) {
            EXPECT_EQ(fast[i], 0) << i;
            EXPECT_EQ(slow[i], 0) << i;
        }
    // Not a number never passes as a velocity inside the range.
    EXPECT_EQ(CalculateRotor(Wheel(1, 3, std::nan(""), 5000))[kStatus], TURBELO_FACE_VELOCITY_LOW);
}

TEST(RotorModel, CondensingWheelSaturatesTheExhaust)
{
    // Aluminium in winter: the exhaust cools below its dew point.
    RotorInput in = Wheel(1, 3, 5000, 5000);
    in.coldT = -10;
    in.coldRh = 80;
    in.warmT = 22;
    in.warmRh = 50;
    const RotorResult r = CalculateRotor(in);
    ASSERT_EQ(r[kStatus], 0);
    EXPECT_EQ(r[kExhaustOutRh], 100);
    EXPECT_GT(r[kCondensate], 0);
    EXPECT_GT(r[kMoisture], 0);
    EXPECT_GT(r[kTotalHeat], r[kSensibleHeat]);
    EXPECT_GT(r[kHumidityEff], 0);
    EXPECT_LT(r[kHumidityEff], 100);
}

TEST(RotorModel, CorrectedPointsKeepTheirFigures)
{
    // Points through the condensing, hygroscopic and wet-bulb corrections;
    // the expected figures pin today's model.
    struct Case {
        int variant, material, code;
        double coldFlow, warmFlow, coldT, coldRh, warmT, warmRh, speed, supplySide;
        double total, tempEff, humEff, exhaustT, exhaustRh, supplyDrop, condensate;
    };
    const Case cases[] = {
        {0, 1, 3, 5000, 5000, -10, 80, 22, 50, 12, 1, 60.691579689516196, 75.785821336888077, 46.673387622243716,
         -1.7170007550712212, 100, 115.47848330245372, 7.5373070124239856},
        {0, 2, 3, 4000, 5000, 0, 60, 20, 40, 10, 2, 30.511805133236514, 68.907833183271435, 61.953699456033796,
         16.02848344582149, 38.095752720684708, 147.0793010071437, 0},
        {1, 4, 1, 4500, 5000, 30, 50, 38, 40, 20, 1, 15.028418168981904, 79.727564868216305, 45.364140700885137,
         32.10170860499268, 50.776916760959303, 216.99134446522581, 0},
        {0, 3, 5, 6000, 6000, -5, 70, 24, 45, 5, 1, 44.180050130459307, 59.128219221014724, 17.29328763014902,
         7.0548082177003497, 100, 79.784443353747022, 5.8933325572213437},
    };
    for (const Case &c : cases) {
        RotorInput in = Wheel(c.material, c.code, c.coldFlow, c.warmFlow);
        in.variant = c.variant;
        in.coldT = c.coldT;
        in.coldRh = c.coldRh;
        in.warmT = c.warmT;
        in.warmRh = c.warmRh;
        in.speed = c.speed;
        in.supplySide = c.supplySide;
        const RotorResult r = CalculateRotor(in);
        SCOPED_TRACE(testing::Message() << "material " << c.material << " code " << c.code);
        ASSERT_EQ(r[kStatus], 0);
        // To a billionth: a change of the model moves them far more than
        // another compiler's rounding does.
        const auto near = [](double got, double want) {
            return std::fabs(got - want) <= 1e-9 * std::max(1.0, std::fabs(want));
        };
        EXPECT_PRED2(near, r[kTotalHeat], c.total);
        EXPECT_PRED2(near, r[kTemperatureEff], c.tempEff);
        EXPECT_PRED2(near, r[kHumidityEff], c.humEff);
        EXPECT_PRED2(near, r[kExhaustOutT], c.exhaustT);
        EXPECT_PRED2(near, r[kExhaustOutRh], c.exhaustRh);
        EXPECT_PRED2(near, r[kSupplyDrop], c.supplyDrop);
        EXPECT_PRED2(near, r[kCondensate], c.condensate);
    }
}

TEST(EnergyClass, Thresholds)
{
    struct Case {
        double efficiency, cls;
    } cases[] = {{90, 1}, {74, 1}, {73.99, 2}, {70, 2}, {69.99, 3}, {65, 3}, {60, 4}, {59.99, 5}, {0, 5}, {-20, 5}};
    for (const Case &c : cases)
        EXPECT_EQ(EnergyClassOf(c.efficiency), c.cls) << c.efficiency;
}

} // namespace
} // namespace turbelo
