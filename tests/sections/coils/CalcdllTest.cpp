// The coil rating library as the program loads it: every entry point, a
// selection that meets its duty where one row fewer does not, the energy
// balance of what it answers, and the statuses of impossible requests.

#include "sections/common/SupplierLibraries.h"
#include "platform/Gas.h"
#include "platform/Messages.h"
#include "suppliers/coilmodel/CoilModel.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>

namespace zs = zolva::suppliers;

namespace {

struct Result {
    std::array<CalcVariant, CALC_RESULT_SLOTS> v{};
    Result() { Reset(); }
    ~Result() { Free(); }
    void Free()
    {
        for (CalcVariant &e : v) {
            if (e.vt == CALC_VT_BSTR)
                zs::calcdll().CalcFreeString(e.text);
            e.text = nullptr;
        }
    }
    void Reset()
    {
        Free();
        for (CalcVariant &e : v) {
            e.vt = CALC_VT_ERROR;
            e.value = 0.0;
        }
    }
    double operator[](int k) const { return v[size_t(k)].value; }
    QString Text(int k) const { return v[size_t(k)].text ? QString::fromLatin1(v[size_t(k)].text) : QString(); }
};

// A cooling coil of a 1650 x 1200 face, 10000 m3/h at 27 degC / 50 %,
// water 7/12 degC, outlet air 13 degC, automatic fins from 2.0 mm.
std::array<double, CALC_INPUT_SLOTS> CoolingRequest()
{
    std::array<double, CALC_INPUT_SLOTS> in{};
    in[0] = 94;
    in[1] = 27.0;
    in[2] = 50.0;
    in[5] = 10000.0;
    in[8] = 1.0;
    in[16] = -2.0;
    in[18] = 1650.0;
    in[19] = 1200.0;
    in[22] = 13.0;
    in[26] = 7.0;
    in[27] = 12.0;
    in[32] = 50.0;
    in[45] = 1.0;
    in[50] = 11.0;
    in[59] = 1.0;
    in[60] = 1.0;
    in[61] = 0.11;
    in[77] = 1.0;
    return in;
}

class Calcdll : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(zs::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR))); }
    int Rate(const std::array<double, CALC_INPUT_SLOTS> &in, Result &out)
    {
        out.Reset();
        char scratch[8];
        return zs::calcdll().RateCoil(in.data(), out.v.data(), scratch);
    }
    zolva::platform::MessageRecorder boxes;
};

TEST_F(Calcdll, SelectionMeetsTheDutyAndOneRowFewerDoesNot)
{
    Result r;
    ASSERT_NE(Rate(CoolingRequest(), r), 0) << r[24];
    const int rows = int(r[25]);
    ASSERT_GE(rows, 2);
    EXPECT_LE(r[2], 13.0);
    EXPECT_NEAR(r[5], 12.0, 0.05);
    EXPECT_GT(r[23], 0.0); // condensing
    EXPECT_TRUE(r.Text(29).contains(QStringLiteral("%1T").arg(int(1200 / 40))));
    EXPECT_TRUE(r.Text(33).endsWith(QLatin1Char('"')));
    EXPECT_LE(r[11], 50.0);
    EXPECT_GE(r[17], 0.2);
    EXPECT_LE(r[17], 3.0);
    EXPECT_GT(r[27], 0.0);
    EXPECT_GT(r[28], 0.0);

    // The same coil one row shorter, the fins it was chosen with.
    auto fewer = CoolingRequest();
    fewer[22] = 0.0;
    fewer[14] = rows - 1;
    fewer[16] = r[53];
    Result s;
    ASSERT_NE(Rate(fewer, s), 0) << s[24];
    EXPECT_GT(s[2], 13.0);
}

TEST_F(Calcdll, AnswersCloseTheirEnergyBalance)
{
    for (double outletAir : {13.0, 16.0}) {
        Result r;
        auto in = CoolingRequest();
        in[22] = outletAir;
        ASSERT_NE(Rate(in, r), 0);
        const double kw = r[0];
        // Liquid side: l/h at the mean temperature's density and cp.
        const auto mean = zolva::coilmodel::Liquid(0, 0.0, 0.5 * (7.0 + r[5]));
        const double liquid = r[6] / 3.6e6 * mean.density * mean.cp * (r[5] - 7.0) / 1000.0;
        EXPECT_NEAR(liquid, kw, 0.01 * kw);
        // Air side through the program's humid air.
        const CGas air;
        const double p = 1.01325;
        const double xIn = air.GetHumidityRatio(27.0, 50.0, p) / 1000.0;
        const double xOut = air.GetHumidityRatio(r[2], r[3], p) / 1000.0;
        const double dryAir = 10000.0 / 3600.0 * zolva::coilmodel::DryAirDensity(27.0, xIn, 101325.0);
        const double airSide = dryAir * (air.GetEnthalpy(27.0, xIn, p) - air.GetEnthalpy(r[2], xOut, p)) / 1000.0;
        EXPECT_NEAR(airSide, kw, 0.015 * kw + 0.2);
        EXPECT_NEAR(r[23] / 3600.0, dryAir * (xIn - xOut), 0.02 * r[23] / 3600.0 + 1e-5);
        EXPECT_NEAR(r[1], kw * 1000.0 / 1.163, 1e-6 * r[1]);
    }
}

TEST_F(Calcdll, HeatingCoilByFlow)
{
    auto in = CoolingRequest();
    in[1] = -5.0;
    in[2] = 0.0;
    in[22] = 0.0;
    in[21] = 60.0; // kW
    in[26] = 80.0;
    in[27] = 0.0;
    in[30] = 2600.0; // l/h
    Result r;
    ASSERT_NE(Rate(in, r), 0) << r[24];
    EXPECT_GE(r[0], 60.0);
    EXPECT_GT(r[2], -5.0);
    EXPECT_LT(r[5], 80.0);
    EXPECT_DOUBLE_EQ(r[23], 0.0);
}

TEST_F(Calcdll, StatusesOfImpossibleRequests)
{
    struct Case {
        const char *what;
        int slot;
        double value;
        int status;
    };
    for (const Case &c : {Case{"no air flow", 5, 0.0, 1001}, Case{"no face", 18, 0.0, 1002},
                          Case{"unknown geometry", 0, 7.0, 1003}, Case{"water warmer than the outlet air", 22, 5.0, 5001},
                          Case{"a kind it does not rate", 59, 5.0, 19000}, Case{"circuits above the tubes", 17, 31.0, 1007},
                          Case{"far too much duty", 21, 2000.0, 150}, Case{"no liquid quantity", 27, 0.0, 1004}}) {
        auto in = CoolingRequest();
        in[size_t(c.slot)] = c.value;
        Result r;
        EXPECT_EQ(Rate(in, r), 0) << c.what;
        EXPECT_EQ(int(r[24]), c.status) << c.what;
    }
    // One circuit for the whole coil: the water runs faster than 3 m/s.
    auto in = CoolingRequest();
    in[17] = 1.0;
    in[22] = 0.0;
    in[14] = 4.0;
    in[16] = 2.5;
    Result r;
    EXPECT_EQ(Rate(in, r), 0);
    EXPECT_EQ(int(r[24]), 7001);
    EXPECT_EQ(zs::calcdll().CheckCoilPair(in.data()), -1);
}

// The circuit search keeps the candidates it rated and hands back the one it
// ends on: the same answer, to the bit, as that coil rated at its circuits
// from nothing.
TEST_F(Calcdll, CircuitSearchAnswersAsTheCoilRatedAtItsCircuits)
{
    for (double rows : {2.0, 4.0, 6.0}) {
        auto in = CoolingRequest();
        in[22] = 0.0;
        in[14] = rows;
        in[16] = 2.1;
        Result searched;
        ASSERT_NE(Rate(in, searched), 0) << searched[24];
        ASSERT_GT(searched[26], 1.0); // more than one count was tried
        in[17] = searched[26];
        Result direct;
        ASSERT_NE(Rate(in, direct), 0) << direct[24];
        for (int k = 0; k < CALC_RESULT_SLOTS; ++k) {
            EXPECT_EQ(searched.v[size_t(k)].vt, direct.v[size_t(k)].vt) << rows << " rows, slot " << k;
            EXPECT_EQ(std::bit_cast<std::uint64_t>(searched[k]), std::bit_cast<std::uint64_t>(direct[k]))
                << rows << " rows, slot " << k << ": " << searched[k] << " / " << direct[k];
            EXPECT_EQ(searched.Text(k), direct.Text(k)) << rows << " rows, slot " << k;
        }
    }
}

TEST_F(Calcdll, NearMissesAndTheirRefusalUnderAhri)
{
    // The largest coil's capacity, then a duty a little above it.
    auto in = CoolingRequest();
    in[22] = 0.0;
    in[14] = 12.0;
    in[16] = 2.0;
    Result big;
    ASSERT_NE(Rate(in, big), 0);
    in = CoolingRequest();
    in[22] = 0.0;
    for (const auto &[share, status] : {std::pair{1.02, 2101}, std::pair{1.08, 2008}}) {
        in[21] = big[0] * share;
        Result r;
        EXPECT_EQ(Rate(in, r), 0);
        EXPECT_EQ(int(r[24]), status);
        EXPECT_EQ(int(r[25]), 12); // the largest coil's results are there
        in[77] = 2.0;
        EXPECT_EQ(Rate(in, r), 0);
        EXPECT_EQ(int(r[24]), 150);
        EXPECT_EQ(r.v[25].vt, CALC_VT_ERROR);
        in[77] = 1.0;
    }
}

TEST(CalcdllStartup, MissingFileOrEntryPointIsNamed)
{
    zolva::platform::MessageRecorder boxes;
    EXPECT_FALSE(zs::LoadCalcLibrary(QStringLiteral(ZOLVA_CALCDLL_INCOMPLETE_DIR)));
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts().front().contains(QStringLiteral("RateCoilPairSummer")));
    EXPECT_FALSE(zs::calcdll().ready);
    EXPECT_FALSE(zs::LoadCalcLibrary(QStringLiteral(ZOLVA_CALCDLL_INCOMPLETE_DIR "/none")));
    EXPECT_TRUE(boxes.texts().back().contains(QStringLiteral("libcalcdll.so")));
    EXPECT_TRUE(zs::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR)));
    EXPECT_TRUE(zs::calcdll().ready);
}

} // namespace
