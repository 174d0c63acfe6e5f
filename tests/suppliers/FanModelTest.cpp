#include "suppliers/fanmodel/FanModel.h"

#include "suppliers/IecMotors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zolva::fanmodel;

namespace {

Request Req(double q, double p, bool isStatic = false)
{
    Request r;
    r.flow = q;
    r.pressure = p;
    r.staticPressure = isStatic;
    return r;
}

struct FamilyCase {
    Family family;
    double diameter;
    double q, p;
};

class FanModelFamilies : public ::testing::TestWithParam<FamilyCase> {};

} // namespace

TEST_P(FanModelFamilies, FanLawsHoldOnTheSystemParabola)
{
    const FamilyCase c = GetParam();
    const Duty a = Solve(c.family, 3, c.diameter, Req(c.q, c.p));
    const Duty b = Solve(c.family, 3, c.diameter, Req(2.0 * c.q, 4.0 * c.p));
    EXPECT_NEAR(a.x, b.x, 1e-9);
    EXPECT_NEAR(a.totalEfficiency, b.totalEfficiency, 1e-9);
    EXPECT_NEAR(b.speed / a.speed, 2.0, 1e-9);
    EXPECT_NEAR(b.shaftPower / a.shaftPower, 8.0, 1e-9);
    const double la = SoundPower(c.family, a.totalPressure > 0 ? c.q : 0, a.totalPressure, a.totalEfficiency);
    const double lb = SoundPower(c.family, 2.0 * c.q, b.totalPressure, b.totalEfficiency);
    EXPECT_NEAR(lb - la, 10.0 * std::log10(2.0) + 20.0 * std::log10(4.0), 1e-9);
    EXPECT_NEAR(lb - la, 15.05, 0.005);
}

TEST_P(FanModelFamilies, TheDutyLiesOnTheRequestAndClosesItsBalances)
{
    const FamilyCase c = GetParam();
    const Duty d = Solve(c.family, 3, c.diameter, Req(c.q, c.p));
    const FamilyData &f = Data(c.family);
    // Back from the speed: the size's curve at the requested flow gives the pressure.
    const double u = M_PI * c.diameter * d.speed / 60.0;
    const double phi = c.q / (M_PI * c.diameter * c.diameter / 4.0 * u);
    const double x = phi / f.phiMax;
    const double pt = f.psi0 * (1.0 - x * x) * 1.204 * u * u / 2.0;
    EXPECT_NEAR(pt, c.p, 0.005 * c.p);
    EXPECT_NEAR(d.shaftPower * 1000.0 * d.totalEfficiency, c.q * d.totalPressure, 0.01 * c.q * d.totalPressure);
    EXPECT_NEAR(d.staticEfficiency, d.totalEfficiency * d.staticPressure / d.totalPressure, 0.01 * d.staticEfficiency);
    EXPECT_NEAR(d.maxPower, d.shaftPower * std::pow(d.maxSpeed / d.speed, 3.0), 1e-9 * d.maxPower);
}

TEST_P(FanModelFamilies, BandsAddUpToTheSoundPower)
{
    const FamilyCase c = GetParam();
    const Duty d = Solve(c.family, 3, c.diameter, Req(c.q, c.p));
    const double lw = SoundPower(c.family, c.q, d.totalPressure, d.totalEfficiency);
    EXPECT_GT(lw, 60.0);
    EXPECT_NEAR(EnergySum(Bands(lw)), lw, 0.05);
    EXPECT_LT(AWeighted(Bands(lw)), lw); // the low bands weigh most and lose most
}

INSTANTIATE_TEST_SUITE_P(Families, FanModelFamilies,
                         ::testing::Values(FamilyCase{Family::Forward, 0.45, 1.4, 500.0},
                                           FamilyCase{Family::Backward, 0.56, 2.8, 600.0},
                                           FamilyCase{Family::Plug, 0.63, 2.8, 700.0}));

TEST(FanModel, SizesOutsideTheWindowOrAboveTheirClassSpeedAreNotOffered)
{
    // A small wheel for a large flow runs far out on its curve, a large one
    // for a small flow near shut-off.
    EXPECT_FALSE(Solve(Family::Backward, 3, 0.2, Req(3.0, 600.0)).offered);
    EXPECT_FALSE(Solve(Family::Backward, 3, 1.0, Req(0.2, 600.0)).offered);
    const Duty mid = Solve(Family::Backward, 3, 0.56, Req(2.8, 600.0));
    ASSERT_TRUE(mid.offered);
    EXPECT_GE(mid.x, kMinX);
    EXPECT_LE(mid.x, kMaxX);
    // The same duty at class 1 (45 m/s) over its speed limit, offered at class 3.
    const Duty hard = Solve(Family::Backward, 3, 0.56, Req(2.8, 1800.0));
    const Duty slow = Solve(Family::Backward, 1, 0.56, Req(2.8, 1800.0));
    EXPECT_TRUE(hard.offered);
    EXPECT_GT(hard.speed, slow.maxSpeed);
    EXPECT_FALSE(slow.offered);
    EXPECT_NEAR(slow.maxSpeed, 60.0 * 45.0 / (M_PI * 0.56), 1e-9);
    // Nothing for a flow or a pressure at or below 0, and no number that is not finite.
    for (const Request &r : {Req(0.0, 600.0), Req(2.0, 0.0), Req(-1.0, 600.0), Req(2.0, -5.0)}) {
        const Duty d = Solve(Family::Plug, 1, 0.5, r);
        EXPECT_FALSE(d.offered);
        EXPECT_TRUE(std::isfinite(d.shaftPower) && std::isfinite(d.speed));
    }
}

TEST(FanModel, APlugFanRequestIsAStaticPressure)
{
    const Duty d = Solve(Family::Plug, 1, 0.56, Req(2.5, 600.0, true));
    EXPECT_NEAR(d.staticPressure, 600.0, 1e-9);
    EXPECT_NEAR(d.totalPressure, 600.0 + DynamicPressure(Family::Plug, 0.56, 2.5, 1.204), 1e-9);
    EXPECT_LT(d.staticEfficiency, d.totalEfficiency);
}

TEST(FanModel, TheBuiltInMotorIsTheSmallestIecPowerAboveTheMargin)
{
    struct Case {
        double p, margin;
        bool ec;
        double kW;
        int ie;
    } cases[] = {
        {2.0, 0.0, true, 3.0, 4},   // 2 x 1.15 = 2.3
        {2.0, 40.0, false, 3.0, 3}, // 2.8
        {2.0, 60.0, false, 4.0, 3}, // 3.2
        {6.52, 0.0, false, 7.5, 3}, // 7.498 fits 7.5
        {6.53, 0.0, false, 11.0, 3},
    };
    for (const Case &c : cases) {
        const Motor m = BuiltInMotor(c.p, c.margin, c.ec);
        EXPECT_DOUBLE_EQ(m.ratedPower, c.kW) << c.p << " " << c.margin;
        EXPECT_EQ(m.ieClass, c.ie);
        EXPECT_NEAR(m.efficiency, zolva::iec::Efficiency(c.kW, c.ie), 1e-12);
        EXPECT_NEAR(m.inputPower, c.p / m.efficiency, 1e-12);
    }
    EXPECT_EQ(BuiltInMotor(200.0, 0.0, false).powerSlot, -1);
    EXPECT_EQ(BuiltInMotor(0.0, 0.0, false).ratedPower, 0.0);
}

TEST(FanModel, EcodesignTargetsBeltAndTier)
{
    EXPECT_NEAR(EfficiencyTarget(855, 10.0), 57.9998, 1e-3);
    EXPECT_NEAR(EfficiencyTarget(855, 10.0001), 57.933, 1e-3);
    EXPECT_NEAR(EfficiencyTarget(147, 10.0), 60.9998, 1e-3);
    EXPECT_EQ(EfficiencyTarget(816, 5.0), 0.0);
    EXPECT_DOUBLE_EQ(BeltEfficiency(1.0), 0.89);
    EXPECT_DOUBLE_EQ(BeltEfficiency(5.0), 0.94);
    // Plug fan at 5 kW: target 4.56 ln 5 + 47.5 = 54.84 %.
    const double target = EfficiencyTarget(855, 5.0);
    EXPECT_EQ(ErpTier(855, target / 100.0, 1.0, false, 5.0), 2015);
    EXPECT_EQ(ErpTier(855, (target - 3.9) / 100.0, 1.0, false, 5.0), 2013);
    EXPECT_EQ(ErpTier(855, (target - 4.1) / 100.0, 1.0, false, 5.0), 0);
    // The belt counts for belt drives only.
    EXPECT_EQ(ErpTier(147, 0.66, 0.92, false, 5.0), 2015);
    EXPECT_LT(0.66 * 0.92 * 0.94 * 100.0, EfficiencyTarget(147, 5.0));
}

TEST(FanModel, CurvesPassThroughTheDutyAndFitsKeepWithinOnePercent)
{
    const double d = 0.56;
    const Duty duty = Solve(Family::Backward, 3, d, Req(2.8, 600.0));
    const std::vector<Quadratic> curves = SpeedCurves(Family::Backward, d, 1.204, duty.maxSpeed, false);
    ASSERT_EQ(curves.size(), 15u);
    EXPECT_NEAR(curves.front().speed, 0.4 * duty.maxSpeed, 1e-9);
    EXPECT_DOUBLE_EQ(curves.back().speed, duty.maxSpeed);
    // The curve of the duty's own speed meets the request at its flow.
    Quadratic own = curves.front();
    const double u = M_PI * d * duty.speed / 60.0;
    own.a0 = Data(Family::Backward).psi0 * 1.204 * u * u / 2.0;
    const double q = 2.8 * 3600.0;
    EXPECT_NEAR(own.a0 + own.a2 * q * q, 600.0, 0.005 * 600.0);
    // So does the iso-efficiency parabola of its x.
    EXPECT_NEAR(IsoParabola(Family::Backward, d, 1.204, duty.x) * q * q, 600.0, 1e-6);
    // Static curves lie below the total ones by the dynamic pressure.
    const auto st = SpeedCurves(Family::Backward, d, 1.204, duty.maxSpeed, true);
    EXPECT_NEAR((curves[3].a2 - st[3].a2) * q * q, DynamicPressure(Family::Backward, d, 2.8, 1.204), 1e-6);

    std::vector<double> c;
    const auto power = IsoPowerSamples(Family::Backward, d, 1.204, duty.shaftPower);
    ASSERT_TRUE(FitPolynomial(power, 6, true, c));
    EXPECT_EQ(c.size(), 7u);
    for (const Sample &s : power)
        EXPECT_NEAR(EvaluatePolynomial(c, s.q), s.p, 0.01 * s.p);
    const auto sound = IsoSoundSamples(Family::Backward, d, 1.204, 85.0);
    EXPECT_TRUE(FitPolynomial(sound, 5, false, c));
    // A fit that cannot follow its samples is refused.
    EXPECT_FALSE(FitPolynomial(power, 1, false, c));
    EXPECT_TRUE(c.empty());
    EXPECT_FALSE(FitPolynomial({{1.0, 2.0}}, 3, false, c));
}
