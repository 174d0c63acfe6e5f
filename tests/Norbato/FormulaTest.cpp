// The engine's formulas against worked values: properties of moist air,
// plate counts and NTU relations, catalogue lookups, lengths, prices,
// weights, the calculation context and the search's small rules.
#include "Norbato/AuxRoutines.h"
#include "Norbato/Bypass.h"
#include "Norbato/CalcContext.h"
#include "Norbato/CandidateEvaluation.h"
#include "Norbato/Catalogue.h"
#include "Norbato/Correlations.h"
#include "Norbato/LengthLimits.h"
#include "Norbato/ModuleState.h"
#include "Norbato/PriceComponents.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/SearchSupport.h"
#include "Norbato/ThermalFormulas.h"
#include "Norbato/UnitPrice.h"
#include "Norbato/WeightTables.h"
#include "Norbato/Weights.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace norbato;

TEST(NorbatoAir, SaturationBranchesMeetAtTheirEdges)
{
    EXPECT_NEAR(SaturationPressure(0), 0.0060, 0.0001);  // ice branch
    EXPECT_NEAR(SaturationPressure(100), 1.0, 0.01);     // water branch
    EXPECT_NEAR(SaturationPressure(100.001), 1.0, 0.01); // high-temperature branch
    EXPECT_NEAR(SaturationPressure(-0.001), SaturationPressure(0.001), 1e-5);
    EXPECT_LT(SaturationPressure(20), SaturationPressure(21));
}

TEST(NorbatoAir, HumidityRatioRoundTrips)
{
    const double P = 1;
    for (double t : {-10.0, 0.0, 22.0, 35.0}) {
        SCOPED_TRACE(t);
        const double x = HumidityRatio(P, t, 0.5);
        EXPECT_NEAR(RelativeHumidityFromHumidityRatio(P, t, x), 50, 0.01);
        // Above saturation the humidity reads exactly 100.
        EXPECT_EQ(RelativeHumidityFromHumidityRatio(P, t, 2 * HumidityRatio(P, t, 1)), 100);
        // At the dew point the air of ratio x is saturated.
        EXPECT_NEAR(HumidityRatio(P, DewPoint(P, t, 0.5), 1), x, x * 1e-3);
        const double h = MoistAirEnthalpy(P, t, 0.5);
        EXPECT_NEAR(RelativeHumidityFromEnthalpy(P, t, h), 50, 0.05);
    }
}

TEST(NorbatoAir, AdiabaticHumidifierEnds)
{
    const double P = 1;
    double rh = 0;
    for (double eff : {0.0, 100.5}) {
        rh = -1;
        EXPECT_EQ(AdiabaticHumidify(P, eff, rh, 30, 40), 30) << eff;
        EXPECT_EQ(rh, 40) << eff;
    }
    const double tw = WetBulbFromEnthalpy(P, 30, MoistAirEnthalpy(P, 30, 0.4));
    EXPECT_NEAR(AdiabaticHumidify(P, 100, rh, 30, 40), tw, 0.05);
    EXPECT_GT(rh, 95);
}

TEST(NorbatoCorrelations, PlateCountsFrictionAndNtu)
{
    // 320 plates per metre over 1001 mm: 320.32 -> 320, and 1001 mm of
    // model 3 pitch 1 of the large table; an odd count goes up by one.
    EXPECT_EQ(PlateCount(3, 1, 1001), 320);
    EXPECT_EQ(PlateCount(7, 1, 1000), 182);
    EXPECT_EQ(PlateCount(7, 1, 1006), 184); // 183.09 -> 183 -> 184
    EXPECT_DOUBLE_EQ(FrictionFactor(1000), 0.072);
    EXPECT_DOUBLE_EQ(FrictionFactor(1500), 0.3168 * std::pow(1500, -0.25) * 1.125);
    EXPECT_DOUBLE_EQ(FrictionFactor(2000), 0.3168 * std::pow(2000, -0.25));
    EXPECT_DOUBLE_EQ(CounterflowNtu(0.5, 1), 1);
    EXPECT_DOUBLE_EQ(CounterflowEffectiveness(1, 1), 0.5);
    EXPECT_NEAR(CounterflowEffectiveness(CounterflowNtu(0.7, 0.6), 0.6), 0.7, 1e-12);
    for (double c : {0.5, 1.0})
        for (double eps : {0.3, 0.6, 0.8}) {
            const double n = CrossflowNtu(eps, c);
            const double back = 1 - std::exp(1 / c * std::pow(n, 0.22) * (std::exp(-c * std::pow(n, 0.78)) - 1));
            EXPECT_LE(std::fabs(back - eps) / eps, 5e-6) << c << " " << eps;
        }
    EXPECT_DOUBLE_EQ(HalfDiagonal(10, 4, 7, 3), std::sqrt(9.0 + 4.0));
}

TEST(NorbatoThermal, EffectivenessRelations)
{
    EXPECT_DOUBLE_EQ(EfficienzaControcorrente(1, 2), EfficienzaControcorrente(1.0001, 2));
    EXPECT_NEAR(EfficienzaDueStadi(0.5, 1), 2.0 / 3, 1e-12); // (1 - 0.5) / (1 - 0.25)
    EXPECT_DOUBLE_EQ(EfficienzaDueStadi(0.9, 0), std::max(0.9, 2 * 0.9 - 0.81));
    // With r = 0 the cross-flow form reduces to 1 - exp(-z), z = n^(e-1) k.
    const double z = std::pow(2.0, 0.7 - 1) * 1.3;
    EXPECT_NEAR(CrossflowEffectiveness(2, 0.7, 1.3, 0), 1 - std::exp(-z), 1e-12);
    EXPECT_NEAR(ZeroCrossing(10, -10), 50, 1);
    EXPECT_DOUBLE_EQ(MediaPesata(10, 1, 20, 3), 17.5);
}

TEST(NorbatoCatalogue, TellingRows)
{
    struct Case {
        int series, model, variant, item;
        double value;
    };
    for (const Case k : std::vector<Case>{{2, 4, 0, 10, 566}, {11, 4, 1, 0, 400}, {10, 6, 0, 7, 1400},
                                          {12, 16, 0, 10, 0}, {12, 16, 0, 11, 1952}, {12, 9, 0, 9, 9},
                                          {1, 16, 0, 0, 3600}, {1, 4, 1, 10, 1046.5}, {1, 3, 1, 0, 600},
                                          {5, 6, 0, 10, 1839}, {7, 2, 0, 10, 549}, {4, 1, 0, 0, 0}}) {
        SCOPED_TRACE(k.series * 100 + k.model);
        EXPECT_DOUBLE_EQ(CatalogueValue(k.series, k.model, k.variant, k.item), k.value);
    }
    EXPECT_EQ(PlatesPerMetre(2, 4, 6), 100);
    EXPECT_EQ(PlatesPerMetre(2, 4, 7), 0);
    EXPECT_DOUBLE_EQ(PlatePitch(2, 4, 6), 10);
    EXPECT_EQ(PlatesPerMetre(3, 9, 1), 0);
    EXPECT_EQ(PlatesPerMetre(1, 9, 10), 206);
    EXPECT_EQ(PlatesPerMetreLarge(16, 8), 322);
    EXPECT_DOUBLE_EQ(CurrencyToEuro(1936.27, 1), 1);
    EXPECT_DOUBLE_EQ(CurrencyToEuro(55, 15), 55);
    EXPECT_DOUBLE_EQ(RoundUpHundredth(0.7351), 0.74);
    EXPECT_DOUBLE_EQ(RoundUpHundredth(0.7349), 0.73);
    double k = 0, F = 0, P = 0;
    ASSERT_EQ(PriceCoefficients5(1, 2, k, F, P), 1);
    EXPECT_DOUBLE_EQ(k, 2.5);
    EXPECT_DOUBLE_EQ(F, 149);
    EXPECT_DOUBLE_EQ(P, 539);
    EXPECT_EQ(PriceCoefficients5(1, 1, k, F, P), 0); // no price: nothing partial
    int exact = 0;
    EXPECT_EQ(ModelForSize(7, 13, 0, 900, 0, exact), 10);
    EXPECT_EQ(exact, 0);
    EXPECT_EQ(ModelForSize(7, 13, 0, 905, 0, exact), 11);
    EXPECT_EQ(exact, 1);
    EXPECT_EQ(ModelForSize(7, 13, 0, 600, 0, exact), 0);
}

TEST(NorbatoPriceRules, RoundingFactorsAndLengthRules)
{
    EXPECT_DOUBLE_EQ(RoundToUnit(2.5), 3);
    EXPECT_DOUBLE_EQ(RoundToUnit(1234.5), 1235);
    EXPECT_DOUBLE_EQ(RoundToUnit(1234.49), 1234);
    EXPECT_DOUBLE_EQ(RoundToMultiple(1234, 20), 1240);
    EXPECT_DOUBLE_EQ(RoundToPowerOfTen(1234, 2), 1200);
    EXPECT_DOUBLE_EQ(SeriesPriceFactor(18, 5, 0), 1.8);
    EXPECT_DOUBLE_EQ(SeriesPriceFactor(19, 2, 0), 0.71 * 0.9 * 2);
    EXPECT_NEAR(SeriesPriceFactor(19, 2, 0), 1.278, 1e-12);
    EXPECT_DOUBLE_EQ(SeriesPriceFactor(3, 2, 0), 1.12);
    EXPECT_DOUBLE_EQ(SeriesPriceFactor(2, 2, 0), 1);
    // Modular correction: e = (1 x 50 x sections x units + 76) x 3.
    EXPECT_DOUBLE_EQ(ModularPriceCorrection(1, 5, 1, 1, 1000, 1), 990);
    EXPECT_DOUBLE_EQ(ModularPriceCorrection(2, 5, 3, 1, 1000, 1), 1020);
    EXPECT_DOUBLE_EQ(ModularPriceCorrection(2, 5, 4, 2, 1000, 1), 1000 + (100 + 76) * 3);
    EXPECT_DOUBLE_EQ(ModularPriceCorrection(2, 14, 5, 1, 1000, 1), 1020 + (200 + 76) * 3);
    const double u = 100, L = 2;
    EXPECT_DOUBLE_EQ(PrezzoSerieB(2, 2, u, L), u * L * 1.21 * 1.25);
    EXPECT_DOUBLE_EQ(PrezzoSerieB(1, 1, u, L), u * L * 1.1);
    EXPECT_DOUBLE_EQ(PrezzoSerie5(4, 1, u, L), u * L * 1.3356);
    EXPECT_DOUBLE_EQ(PrezzoSerie5(4, 0, u, L), u * L * 1.3356 * 0.9);
    EXPECT_DOUBLE_EQ(PrezzoSerieF(1, 0, 0, u, L), 0.9 * u * L);
    EXPECT_DOUBLE_EQ(PrezzoSerieF(2, 1, 1, u, L), 1.1 * u * L + 0.25 * u * L);
    EXPECT_DOUBLE_EQ(ConvertiPressione(1, 10), 98.0638);
    EXPECT_DOUBLE_EQ(ConvertiPressione(2, 98.0638), 10);
    EXPECT_EQ(DoubleModelCode(1, 14), 2);
    EXPECT_EQ(DoubleModelCode(1, 9), 1);
    EXPECT_EQ(DoubleModelCode(12, 14), 1);
    EXPECT_EQ(CatalogueSizeIndex(2, 5), 2);
    EXPECT_EQ(CatalogueSizeIndex(9, 5), 7);
}

TEST(NorbatoLengths, ExternalLengthsDamperWidthsAndSplits)
{
    EXPECT_DOUBLE_EQ(ExternalLength(0, 1000, 0, 0, 20, 30), 1040);
    EXPECT_DOUBLE_EQ(ExternalLength(0, 1000, 1, 400, 20, 30), 1470);
    EXPECT_DOUBLE_EQ(ExternalLength(0, 1000, 3, 400, 20, 30), 1500);
    EXPECT_DOUBLE_EQ(DamperPassageWidth(650, 300), 277);
    EXPECT_DOUBLE_EQ(DamperPassageWidth(800, 300), 292);
    EXPECT_DOUBLE_EQ(DamperPassageWidth(900, 300), 303);
    double piece = 0;
    EXPECT_EQ(SplitLength(6, 3000, piece), 3);
    EXPECT_DOUBLE_EQ(piece, 1000);
    EXPECT_EQ(SplitLength(7, 3000, piece), 2);
    EXPECT_DOUBLE_EQ(piece, 1500);
    const SegmentBlock b = SegmentingRule(2000, 1800, 40, 1, 2);
    ASSERT_EQ(b.count, 2);
    EXPECT_DOUBLE_EQ(b.seg[0].finned, 920);
    EXPECT_DOUBLE_EQ(b.seg[1].finned, 880);
    EXPECT_DOUBLE_EQ(MaxPackLength(2, 4, 3, 1, 0, 0, 0, 0, 0), 1280);
    EXPECT_DOUBLE_EQ(MaxPackLength(12, 4, 15, 4, 3, 0, 0, 0, 0), 1280);
    EXPECT_DOUBLE_EQ(MaxPackLength(3, 1, 9, 4, 3, 0, 0, 0, 0), 2400);
    EXPECT_DOUBLE_EQ(MaxPackLength(3, 1, 9, 7, 3, 0, 0, 0, 0), 0);
    EXPECT_DOUBLE_EQ(MaxPackLength(2, 1, 2, 1, 0, 0, 0, 0, 2), 0);
    EXPECT_TRUE(IsDoubleBypassType(22));
    EXPECT_FALSE(IsDoubleBypassType(2));
}

TEST(NorbatoWeights, TablesAndDimensions)
{
    EXPECT_EQ(PesoPiastra(8, 7), 0);
    EXPECT_EQ(PesoPiastra(3, 8), 0);
    EXPECT_EQ(PesoPiastra(17, 1), 0);
    for (int p = 1; p <= 12; ++p)
        EXPECT_EQ(PesoPiastra(14, p), PesoPiastra(11, p)) << p;
    EXPECT_DOUBLE_EQ(PesoPiastra(3, 7), 0.1916);
    EXPECT_DOUBLE_EQ(PlateMassCoefficient(3, 1), 0.1787);
    EXPECT_EQ(PesoFianco(6, 2, 0), 0);
    EXPECT_DOUBLE_EQ(PesoFianco(6, 3, 0), 9.5);
    EXPECT_DOUBLE_EQ(PesoFianco(6, 3, 1), 14.62);
    EXPECT_DOUBLE_EQ(PesoFianco(14, 3, 0), PesoFianco(11, 3, 0));
    EXPECT_EQ(FrameMemberCount(7), 5); // 705 mm side
    EXPECT_DOUBLE_EQ(ModelDepth(20, 2), 2535);
    EXPECT_DOUBLE_EQ(ModelDepth(20, 1), 2410);
    EXPECT_DOUBLE_EQ(FrameAllowanceC(12), 40);
    EXPECT_DOUBLE_EQ(FrameAllowanceD(3), 20);
    EXPECT_DOUBLE_EQ(ModelSizeFigure(14), 900);
    int flag = -1, sections = -1;
    EXPECT_EQ(BypassCounts(2, 0, 0, 0, flag, sections), 0);
    EXPECT_EQ(sections, 0);
    EXPECT_GT(BypassCounts(2, 0, 7, 0, flag, sections), 0);
    EXPECT_EQ(sections, 0);
    EXPECT_EQ(BypassCounts(2, 0, 1, 0, flag, sections), 0);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(sections, 2);
    // A model 14 pack weighs nine single frames.
    const double one = FrameWeight(1, 14, 1, 1000, 0, 0, 0, 3);
    const double plates = PlateCountBySeries(1000, 1, 14, 1);
    const double single = VolumeTiranti(14, 1000, plates, 0, 0) * 1.04 / 1000 + 0.885 * 4 +
                          PesoPiastra(14, 1) * plates + 2 * PesoFianco(14, 3, 0) +
                          VolumeTirantiGrandi(14, 1000) * 1.04 / 1000;
    EXPECT_NEAR(one, 9 * single, 1e-9);
}

TEST(NorbatoContext, ModelGeometryAndRunSettings)
{
    SetCutSize(0);
    PrepareModel(16);
    EXPECT_DOUBLE_EQ(ctx().PackSide, 1610);
    EXPECT_EQ(ctx().ChannelCount, 32);
    EXPECT_EQ(ctx().DoublePack, 1);
    SetCutSize(100);
    PrepareModel(16);
    EXPECT_DOUBLE_EQ(ctx().PackSide, 805);
    EXPECT_EQ(ctx().ChannelCount, 16);
    EXPECT_EQ(ctx().CutPack, 1);
    SetCutSize(40);
    EXPECT_EQ(ctx().CutSize, 0);
    EXPECT_EQ(ctx().CutPack, 0);
    SetCutSize(250);
    EXPECT_EQ(ctx().CutSize, 250);
    SetCutSize(0);
    PrepareModel(6);
    EXPECT_EQ(ctx().ChannelCount, 10);
    EXPECT_DOUBLE_EQ(ctx().FaceHeight, 510);
    EXPECT_DOUBLE_EQ(SafetyMultiplierOf(60), 1);
    EXPECT_DOUBLE_EQ(SafetyMultiplierOf(10), 0.9);
    EXPECT_DOUBLE_EQ(SafetyMultiplierOf(-50), 1.5);
}

TEST(NorbatoSearchRules, DiscountsGridsFramesAndCodes)
{
    RangeDiscounts d;
    d.B03_06 = 0.5;
    d.Z14_17 = 0.7;
    d.E1413_1614 = 0.6;
    d.A03_06 = 0.9;
    EXPECT_DOUBLE_EQ(ScontoPerModello(2, 5, 0, d), 0.5 * 0.84);
    EXPECT_DOUBLE_EQ(ScontoPerModello(3, 15, 0, d), 0.7);
    EXPECT_DOUBLE_EQ(ScontoPerModello(3, 15, 230, d), 0.6);
    EXPECT_DOUBLE_EQ(ScontoPerModello(10, 4, 0, d), 0.9 * 0.78);
    for (const auto &[code, cells] : {std::pair{1, 5}, std::pair{2, 10}, std::pair{3, 2}}) {
        ImpostaGrigliaCalcolo(code);
        EXPECT_EQ(module().gridSize, cells) << code;
    }
    EXPECT_DOUBLE_EQ(QuotaTelaio(1, 5, 0, 1, 1, 0), 1);
    EXPECT_DOUBLE_EQ(QuotaTelaio(1, 5, 0, 0, 1, 0), 5);
    EXPECT_DOUBLE_EQ(QuotaTelaio(1, 5, 0, 0, 0, 1), 20);
    EXPECT_DOUBLE_EQ(QuotaTelaio(2, 4, 0, 0, 0, 0), 20);

    struct Code {
        int index, status, kind, result;
    };
    for (const Code k : std::vector<Code>{{-1, 2, 1, 902},
                                          {-1, 1, 1, 901},
                                          {-1, 1, 2, 903},
                                          {-1, 2, 2, 904},
                                          {-1, 1, 0, 905},
                                          {-1, 2, 0, 906},
                                          {-1, 917, 1, 917},
                                          {-1, 0, 1, -1},
                                          {4, 2, 1, 5},
                                          {4, 922, 1, 5}}) {
        EXPECT_EQ(SearchResultCode(k.index, k.status, k.kind), k.result)
            << k.index << " " << k.status << " " << k.kind;
    }
    EXPECT_TRUE(WithinLimit(3, 60, 0, 0, 60, 0));
    EXPECT_FALSE(WithinLimit(3, 60, 99, 99, 59.9, 99));
    EXPECT_FALSE(WithinLimit(6, 0, 99, 99, 99, 99));
}
