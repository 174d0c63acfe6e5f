// The direct-expansion rating of the coil library (slot 59 = 2) and the
// refrigerant and steam tables under it: saturation pressures against the
// published tables, the refrigerant flow closing the energy balance, the
// pressures, connections and statuses of what it answers.

#include "sections/common/SupplierLibraries.h"
#include "suppliers/coilmodel/CoilModel.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace cm = zolva::coilmodel;
namespace zs = zolva::suppliers;

// Checks the property tables on their own, because the rating tests below use the same functions
// to work out what they expect.
TEST(Refrigerants, SaturationPressuresOfThePublishedTables)
{
    struct Case {
        int code;
        double t, bar;
    };
    const Case cases[] = {{4, 0.0, 2.93},  {4, 40.0, 10.17}, {16, 0.0, 7.99}, {16, 40.0, 24.2},
                          {5, 0.0, 4.98},  {5, 40.0, 15.3},  {82, 0.0, 8.13}, {82, 40.0, 24.8},
                          {4, 20.0, 5.72}, {5, -20.0, 2.45}}; // between and outside the fitted points
    for (const Case &c : cases) {
        cm::Refrigerant r;
        ASSERT_TRUE(cm::FindRefrigerant(c.code, r)) << c.code;
        // The tolerance is 2 % of the table value, about 0.48 bar at 24.2 bar. Dew and bubble
        // lines are held to the same figure, which works only for refrigerants with little glide.
        EXPECT_NEAR(cm::DewPressure(r, c.t), c.bar, 0.02 * c.bar) << r.name << " " << c.t;
        EXPECT_NEAR(cm::BubblePressure(r, c.t), c.bar, 0.02 * c.bar) << r.name << " " << c.t;
        // The inverse is tested far more tightly than the pressure itself, since it has to undo
        // the same curve and not match a table.
        EXPECT_NEAR(cm::DewTemperature(r, cm::DewPressure(r, c.t)), c.t, 1e-9);
    }
    // Every code of the forms' list has a table; a blend's bubble line lies above its dew line.
    for (int code : {5, 4, 12, 13, 16, 15, 72, 78, 79, 81, 80, 82}) {
        cm::Refrigerant r;
        ASSERT_TRUE(cm::FindRefrigerant(code, r)) << code;
        // Equality is allowed, because a pure refrigerant has one saturation line for both.
        EXPECT_GE(cm::BubblePressure(r, 10.0), cm::DewPressure(r, 10.0)) << r.name;
        // Latent heat shrinks as the temperature rises towards the critical point.
        EXPECT_GT(cm::LatentHeat(r, 5.0), cm::LatentHeat(r, 45.0)) << r.name;
        const double mean = cm::MeanSaturationPressure(r, 30.0);
        EXPECT_NEAR(cm::MeanSaturationTemperature(r, mean), 30.0, 1e-6) << r.name;
    }
    cm::Refrigerant r7c;
    ASSERT_TRUE(cm::FindRefrigerant(12, r7c));
    // The loop above would also pass if both lines were the same for every code. This blend proves
    // that they are kept apart, by more than 0.5 bar at 0 degC.
    EXPECT_GT(cm::BubblePressure(r7c, 0.0) - cm::DewPressure(r7c, 0.0), 0.5); // R407C glides
    cm::Refrigerant none;
    EXPECT_FALSE(cm::FindRefrigerant(1, none));
}

TEST(SteamSaturation, Iapws97AndWatsonLatentHeat)
{
    // These functions work in MPa, while the rating's slots are in bar: the 0.3 below is the 3 bar
    // of the steam coil.
    EXPECT_NEAR(cm::SteamSaturationPressure(100.0), 0.101418, 2e-5);
    EXPECT_NEAR(cm::SteamSaturationTemperature(0.3), 133.52, 0.02);
    EXPECT_NEAR(cm::SteamSaturationTemperature(cm::SteamSaturationPressure(151.0)), 151.0, 1e-6);
    EXPECT_NEAR(cm::SteamLatentHeat(100.0), 2257.0e3, 1e-6);
    // Watson's rule scales the value at 100 degC by the distance to the critical temperature of
    // 374.15 degC: 374.15 - 133.5 = 240.65 over 374.15 - 100 = 274.15, to the power 0.38. That
    // gives about 2148 kJ/kg.
    EXPECT_NEAR(cm::SteamLatentHeat(133.5), 2257.0e3 * std::pow(240.65 / 274.15, 0.38), 1e-3);
}

namespace {

// Owns the answer of one library call, including the texts the library allocated. It is handed on
// by reference, so that a single object frees each text.
struct Result {
    std::array<CalcVariant, CALC_RESULT_SLOTS> v{};
    // Each slot starts as an error, so one the library does not fill cannot pass for a text in
    // Text() or in the destructor.
    Result()
    {
        for (CalcVariant &e : v)
            e.vt = CALC_VT_ERROR;
    }
    // The texts go back through the library's own function, because memory must be released by the
    // side that allocated it.
    ~Result()
    {
        for (CalcVariant &e : v)
            if (e.vt == CALC_VT_BSTR)
                zs::calcdll().CalcFreeString(e.text);
    }
    // Gives the number without looking at the slot's type; for texts use Text().
    double operator[](int k) const { return v[size_t(k)].value; }
    // Gives an empty string when the slot holds no text or a null pointer, so the checks on
    // endings fail cleanly instead of reading a bad address.
    QString Text(int k) const
    {
        return v[size_t(k)].vt == CALC_VT_BSTR && v[size_t(k)].text ? QString::fromLatin1(v[size_t(k)].text) : QString();
    }
};

// A DX coil of a 1650 x 1200 face, 10000 m3/h at 27 degC / 50 %, R410A
// evaporating at 5 and condensing at 45 degC, 5 K superheat and
// subcooling, outlet air 14 degC, automatic fins from 2.0 mm.
std::array<double, CALC_INPUT_SLOTS> DxRequest()
{
    // Slots not named here stay zero, which stands for not given: rows (14), circuits (17), duty
    // (21) and steam pressure (53) among them.
    std::array<double, CALC_INPUT_SLOTS> in{};
    in[0] = 94;
    in[1] = 27.0;
    in[2] = 50.0;
    in[5] = 10000.0;
    in[8] = 1.0;
    // A negative spacing asks for automatic fins starting at that size; the tests that want a
    // fixed spacing put in a positive 2.5.
    in[16] = -2.0;
    in[18] = 1650.0;
    in[19] = 1200.0;
    in[22] = 14.0;
    in[45] = 16;
    in[50] = 11.0;
    in[54] = 45.0;
    in[56] = 5.0;
    // Subcooling, followed by superheat in slot 58. They are equal here, but the condenser test
    // gives them different values.
    in[57] = 5.0;
    in[58] = 5.0;
    in[59] = 2.0;
    in[60] = 1.0;
    in[61] = 0.11;
    in[77] = 1.0;
    return in;
}

class DxRating : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(zs::LoadCalcLibrary(QStringLiteral(ZOLVA_DEMO_DIR))); }
    // Returns 1 when a coil was found and 0 when not; in that case slot 24 of the answer holds the
    // status code.
    static int Rate(const std::array<double, CALC_INPUT_SLOTS> &in, Result &out)
    {
        char scratch[8];
        return zs::calcdll().RateCoil(in.data(), out.v.data(), scratch);
    }
};

} // namespace

TEST_F(DxRating, SelectionClosesTheRefrigerantBalance)
{
    for (int code : {16, 4, 5, 82, 12}) {
        auto in = DxRequest();
        in[45] = code;
        Result r;
        ASSERT_EQ(Rate(in, r), 1) << code << " status " << r[24];
        cm::Refrigerant f;
        ASSERT_TRUE(cm::FindRefrigerant(code, f));
        // Enthalpy gained per kilogram: from liquid leaving the condenser at 45 - 5 = 40 degC to
        // vapour at 5 degC with 5 K of superheat.
        const double dh = cm::VapourEnthalpy(f, 5.0, 5.0) - cm::LiquidEnthalpy(f, 40.0);
        const double q = r[0] * 1000.0;
        // Slot 8 is in kg/h and slot 0 in kW, so the flow is divided by 3600 and the capacity
        // multiplied by 1000 to compare watts with watts, within 1 %.
        EXPECT_NEAR(r[8] / 3600.0 * dh, q, 0.01 * q) << f.name;
        EXPECT_LE(r[2], 14.0 + 1e-6) << f.name;
        // The air cannot leave colder than the refrigerant evaporating at 5 degC.
        EXPECT_GT(r[2], 5.0) << f.name;
        EXPECT_NEAR(r[48], cm::DewPressure(f, 5.0), 1e-9);
        EXPECT_NEAR(r[46], cm::DewPressure(f, 45.0), 1e-9);
        EXPECT_DOUBLE_EQ(r[30], 5.0);
        EXPECT_DOUBLE_EQ(r[31], 5.0);
        EXPECT_GT(r[11], 0.0) << f.name;
        EXPECT_GT(r[44], 0.0) << f.name;
        EXPECT_GT(r[10], 0.0) << f.name;
        EXPECT_TRUE(r.Text(33).endsWith(QStringLiteral(" mm"))) << f.name;
        EXPECT_TRUE(r.Text(34).endsWith(QStringLiteral(" mm"))) << f.name;
        EXPECT_GE(r[23], 0.0);
        // Below 100 kW: one gas connection; the suction line is the wider.
        EXPECT_EQ(r[67], q < 100000.0 ? 1.0 : 2.0);
        // The texts read like "35 mm", so the part before the first blank is taken as the number.
        // The suction line may equal the liquid line but not be smaller.
        EXPECT_GE(r.Text(34).section(QLatin1Char(' '), 0, 0).toDouble(), r.Text(33).section(QLatin1Char(' '), 0, 0).toDouble());
    }
}

TEST_F(DxRating, RowsGivenAndConnectionsGiven)
{
    auto in = DxRequest();
    // Clearing the outlet temperature makes the 4 rows below the requirement instead.
    in[22] = 0.0;
    in[14] = 4.0;
    in[16] = 2.5;
    in[17] = 20.0;
    in[73] = 2.0;
    Result r;
    ASSERT_EQ(Rate(in, r), 1) << r[24];
    EXPECT_EQ(r[25], 4.0);
    EXPECT_EQ(r[26], 20.0);
    EXPECT_EQ(r[67], 2.0);
    // More circuits, slower refrigerant, smaller drop.
    in[17] = 10.0;
    // Slot 17 went from 20 to 10 circuits, so each carries twice the flow and the pressure drop
    // must rise. The capacity must stay the same, as the number of circuits has no part in it.
    Result fewer;
    ASSERT_EQ(Rate(in, fewer), 1);
    EXPECT_GT(fewer[11], r[11]);
    EXPECT_NEAR(fewer[0], r[0], 1e-9);
}

TEST_F(DxRating, Statuses)
{
    struct Case {
        const char *what;
        int slot;
        double value;
        int status;
    };
    // Each case puts one bad value into a valid request. Status 5001 covers temperatures that
    // cannot work together: evaporating at 45 degC equals the condensing, 30 is above the 27 degC
    // air, and 75 is too hot for this refrigerant.
    for (const Case &c : {Case{"evaporating at the condensing temperature", 56, 45.0, 5001},
                          Case{"evaporating above the air", 56, 30.0, 5001},
                          Case{"unknown refrigerant", 45, 3.0, 1004},
                          Case{"condensing above the critical point", 54, 75.0, 5001},
                          Case{"far too much duty", 21, 2000.0, 150}}) {
        auto in = DxRequest();
        in[size_t(c.slot)] = c.value;
        // The duty case must drop the outlet temperature, or the request would hold two
        // requirements.
        if (c.slot == 21)
            in[22] = 0.0;
        Result r;
        EXPECT_EQ(Rate(in, r), 0) << c.what;
        EXPECT_EQ(int(r[24]), c.status) << c.what;
    }
}

namespace {

// A steam heating coil of the same face: 10000 m3/h at -5 degC, 3 bar abs,
// outlet air 30 degC.
std::array<double, CALC_INPUT_SLOTS> SteamRequest()
{
    std::array<double, CALC_INPUT_SLOTS> in{};
    in[0] = 94;
    in[1] = -5.0;
    in[2] = 80.0;
    in[5] = 10000.0;
    in[8] = 1.0;
    in[16] = -2.0;
    in[18] = 1650.0;
    in[19] = 1200.0;
    in[22] = 30.0;
    in[45] = 9;
    in[50] = 11.0;
    // Only the pressure is given; the temperature slot 54 stays zero and the library finds the
    // saturation state itself.
    in[53] = 3.0;
    in[59] = 3.0;
    in[60] = 1.0;
    in[61] = 0.11;
    in[77] = 1.0;
    return in;
}

} // namespace

TEST_F(DxRating, SteamCondensesAtItsSaturationAndClosesTheBalance)
{
    auto in = SteamRequest();
    Result r;
    ASSERT_EQ(Rate(in, r), 1) << r[24];
    EXPECT_NEAR(r[45], 133.5, 0.05);
    EXPECT_NEAR(r[46], 3.0, 1e-9);
    const double q = r[0] * 1000.0;
    // Steam gives up just its latent heat here, with no superheat or subcooling term, unlike the
    // refrigerant balance.
    EXPECT_NEAR(r[8] / 3600.0 * cm::SteamLatentHeat(r[45]), q, 0.01 * q);
    EXPECT_GE(r[2], 30.0 - 1e-6);
    EXPECT_LT(r[2], r[45]);
    EXPECT_TRUE(r.Text(33).endsWith(QLatin1Char('"'))) << qPrintable(r.Text(33));
    EXPECT_TRUE(r.Text(34).endsWith(QLatin1Char('"'))) << qPrintable(r.Text(34));

    // The temperature instead of the pressure gives the same coil.
    in[53] = 0.0;
    // Feeds back the temperature the first rating found, not a rounded 133.5, so both requests
    // describe the same state and can agree to one part in a million.
    in[54] = r[45];
    Result byTemperature;
    ASSERT_EQ(Rate(in, byTemperature), 1);
    EXPECT_NEAR(byTemperature[0], r[0], 1e-6 * r[0]);

    // A mass flow below what the coil would condense caps the capacity.
    in = SteamRequest();
    // With no outlet temperature required and two rows given, the steam flow in slot 31 becomes
    // the limit.
    in[22] = 0.0;
    in[14] = 2.0;
    in[16] = 2.5;
    in[31] = 50.0;
    in[75] = 2.0;
    Result capped;
    ASSERT_EQ(Rate(in, capped), 1) << capped[24];
    EXPECT_NEAR(capped[8], 50.0, 1e-9);
    // 50 kg/h at about 2148 kJ/kg is roughly 29.8 kW, and the answer has to match its own
    // saturation temperature to within 1 W.
    EXPECT_NEAR(capped[0] * 1000.0, 50.0 / 3600.0 * cm::SteamLatentHeat(capped[45]), 1.0);
    EXPECT_TRUE(capped.Text(29).endsWith(QStringLiteral("-E2"))) << qPrintable(capped.Text(29));
}

TEST_F(DxRating, RefrigerantCondenserAndStatuses)
{
    auto in = SteamRequest();
    in[45] = 16;
    // The steam pressure is cleared so that the condensing temperature of 45 degC is used. The air
    // is moved to 20 and 35 degC to stay below it.
    in[53] = 0.0;
    in[54] = 45.0;
    in[57] = 3.0;
    in[58] = 20.0;
    in[1] = 20.0;
    in[22] = 35.0;
    Result r;
    ASSERT_EQ(Rate(in, r), 1) << r[24];
    cm::Refrigerant f;
    ASSERT_TRUE(cm::FindRefrigerant(16, f));
    // The refrigerant gives up heat in three steps: cooling the vapour by 20 K, condensing at 45
    // degC, then cooling the liquid by 3 K.
    const double dh = f.cpVapour * 20.0 + cm::LatentHeat(f, 45.0) + f.cpLiquid * 3.0;
    const double q = r[0] * 1000.0;
    EXPECT_NEAR(r[8] / 3600.0 * dh, q, 0.01 * q);
    // The condenser works at the mean saturation pressure, whereas the DX coil reports the dew
    // pressure.
    EXPECT_NEAR(r[46], cm::MeanSaturationPressure(f, 45.0), 1e-9);

    struct Case {
        const char *what;
        int slot;
        double value;
        int status;
    };
    // 140 degC is above the 133.5 degC of steam at 3 bar, so it is refused both as inlet air and
    // as requested outlet air.
    for (const Case &c : {Case{"unknown fluid", 45, 3.0, 1004}, Case{"air warmer than the steam", 1, 140.0, 5001},
                          Case{"outlet air above the steam", 22, 140.0, 5001}}) {
        auto bad = SteamRequest();
        bad[size_t(c.slot)] = c.value;
        Result b;
        EXPECT_EQ(Rate(bad, b), 0) << c.what;
        EXPECT_EQ(int(b[24]), c.status) << c.what;
    }
}
