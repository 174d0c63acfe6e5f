// Prices by PriceCalc and weights by CalcolaPeso, checked by hand from the
// catalogue rows and price rules.
#include "NorbatoClient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace norbato::abi;
using norbato::test::Client;
using norbato::test::Value;

namespace {

struct PriceArgs {
    short group = 1, material = 1, series = 2, modular = 0, model = 4, pitch = 1, teRange = 0, rowUnits = 1;
    short sc = 0, tv = 0, rf = 0, xs = 0, pv = 0, az = 0, cp = 0, cs = 0, ns = 0, bypass = 0;
    double bypassLength = 0, discount = 1, multiplier = 1, external = 1040;
    short sideKind = 0, installation = 0, units = 1;
    double transport = 0, exchange = 1;
};

double priceCalc(Client &c, const PriceArgs &a)
{
    return c.callNumber(
        "PriceCalc",
        {Value::i2(a.group), Value::i2(a.material), Value::i2(a.series), Value::i2(a.modular), Value::i2(a.model),
         Value::i2(a.pitch), Value::i2(a.teRange), Value::i2(a.rowUnits), Value::i2(a.sc), Value::i2(a.tv),
         Value::i2(a.rf), Value::i2(a.xs), Value::i2(a.pv), Value::i2(a.az), Value::i2(a.cp), Value::i2(a.cs),
         Value::i2(a.ns), Value::i2(a.bypass), Value::r8(a.bypassLength), Value::r8(a.discount),
         Value::r8(a.multiplier), Value::r8(a.external), Value::i2(a.sideKind), Value::i2(a.installation),
         Value::i2(a.units), Value::r8(a.transport), Value::r8(a.exchange)});
}

double roundToUnit(double x)
{
    return std::floor((100 * x + 50) / 100);
}

} // namespace

// Series 2, model 4 (400 mm), pitch 1, 1040 mm outside: the frame of 20 mm
// each end leaves one 1000 mm pack. Catalogue: k 3 (x 0.9 above model 3),
// F 32, P 167 per metre; group 1 prices in lire (/ 1936.27) with the group
// ratio 3.675 / 1; series 2 below model 7 takes 0.84 of the discount.
TEST(NorbatoPrice, SeriesTwoByHand)
{
    Client c;
    ASSERT_TRUE(c.ok());
    const double k = 3 * 0.9, F = 32, P = 167;
    const double lire = 1000 * k * 3.675 / 1936.27;
    struct Case {
        const char *what;
        PriceArgs args;
        double expected;
    };
    PriceArgs base;
    PriceArgs half = base;
    half.discount = 0.5;
    PriceArgs group2 = base;
    group2.group = 2; // the list is list 1 whatever the commercial group
    PriceArgs tv3 = base;
    tv3.tv = 3; // (H + 0.3 F) x 1.03 + 0.3 F
    PriceArgs two = base;
    two.units = 2;
    PriceArgs steel = base;
    steel.material = 2; // per-length part x 1.25; discount x 1.026
    const double H = F + P;
    const std::vector<Case> cases = {
        {"list price", base, roundToUnit(H * lire * 0.84)},
        {"half discount", half, roundToUnit(H * lire * 0.5 * 0.84)},
        {"group 2", group2, roundToUnit(H * lire * 0.84)},
        {"TV option 3", tv3, roundToUnit(((H + 0.3 * F) * 1.03 + 0.3 * F) * lire * 0.84)},
        {"two units", two, roundToUnit(2 * H * lire * 0.84)},
        {"material 2", steel, roundToUnit((F + P * 1.25) * lire * 0.84 * 1.026)},
    };
    for (const Case &t : cases) {
        SCOPED_TRACE(t.what);
        EXPECT_DOUBLE_EQ(priceCalc(c, t.args), t.expected);
    }
    EXPECT_DOUBLE_EQ(cases[0].expected, 857);
}

// Series 10, model 4, 1000 mm pack: (292 x 1 + 32) x 3.675 x 1000 x 2.849
// / 1936.27, and 0.78 of the discount below model 7.
TEST(NorbatoPrice, SeriesTenByHand)
{
    Client c;
    ASSERT_TRUE(c.ok());
    PriceArgs a;
    a.series = 10;
    const double pack = (292 * 1.0 + 32) * 3.675 * 1000 * 2.849 / 1936.27;
    EXPECT_DOUBLE_EQ(priceCalc(c, a), roundToUnit(pack * 0.78));
    EXPECT_DOUBLE_EQ(roundToUnit(pack * 0.78), 1367);
    a.multiplier = 1.5; // the pack price carries no multiplier
    EXPECT_DOUBLE_EQ(priceCalc(c, a), 1367);
    a.discount = 0.9;
    EXPECT_DOUBLE_EQ(priceCalc(c, a), roundToUnit(pack * 0.78 * 0.9));
}

namespace {

// One series-1 pack of finned length L: plates x plate mass + 2 side panels
// + 0.885 kg/m x 4 profiles + rods (cm3 x 1.04 / 1000) and, above model 8,
// the large rods; x 1, 4 or 9 by model.
struct SeriesOneRow {
    short model;
    int platesPerMetre; // pitch code 1
    double plateMass;   // kg, pitch code 1
    double side2, side3; // panel kg for side options 2 and 3
    double size;        // model dimension, mm
    double factor;
};

double seriesOneWeight(const SeriesOneRow &m, double L, int sideOption)
{
    const double pi = 3.14159;
    int plates = int(m.platesPerMetre * L / 1000);
    plates += plates % 2;
    const double rods = 0.5 * 7 * (L / 10) * 4 + 0.36 * pi * (L / 10) * 4 + 0.04 * pi * (m.size / 10) * 4;
    const double side = sideOption == 2 ? m.side2 : sideOption == 3 ? m.side3 : 0;
    double w = rods * 1.04 / 1000 + 0.885 * L / 1000 * 4 + m.plateMass * plates + 2 * side;
    if (m.model > 8)
        w += 0.16 * pi * 8 * (m.size / 10 + L / 10) * 1.04 / 1000;
    return w * m.factor;
}

} // namespace

TEST(NorbatoWeight, SeriesOnePacksByHand)
{
    Client c;
    ASSERT_TRUE(c.ok());
    ASSERT_EQ(c.putAll(norbato::test::NeutralCommercialInputs()), S_OK);
    ASSERT_EQ(c.putAll(norbato::test::WinterPoint(3000)), S_OK);
    const SeriesOneRow rows[] = {
        {4, 180, 0.2437, 6.06, 5.7, 700, 1},
        {9, 120, 0.2547, 0, 5.69, 700, 4},
        {14, 100, 0.4332, 0, 9.5, 900, 9}, // model 14 weighs as model 11
    };
    for (const SeriesOneRow &m : rows) {
        SCOPED_TRACE(m.model);
        ASSERT_EQ(c.putAll({{"SelezioneVerifica", Value::i2(2)},
                            {"SerieScelta", Value::i2(1)},
                            {"ModelloScelto", Value::i2(m.model)},
                            {"CodiceDelPassoScelto", Value::i2(1)},
                            {"LunghezzaScelta", Value::r8(1000)},
                            {"TipoLunghezzaScelta", Value::i2(0)},
                            {"ModoCalcolo", Value::i2(1)},
                            {"NumeroApparecchiInSerie", Value::i2(1)},
                            {"NrApp_AHU", Value::i2(1)}}),
                  S_OK);
        ASSERT_EQ(c.callNumber("Selezione", {}), 1);
        ASSERT_EQ(c.getIndexed("NumeroRecuperatori", 0), 1);
        const int side = int(c.getIndexed("OpzioneFiancoSelected", 0));
        const double expected = seriesOneWeight(m, c.getIndexed("LunghezzaAlettata", 0), side);
        EXPECT_NEAR(c.callNumber("CalcolaPeso", {Value::i2(0), Value::i2(1)}), expected, 1e-9);
        EXPECT_NEAR(c.getIndexed("PesoTotale", 0), expected, 1e-9);
    }
}
