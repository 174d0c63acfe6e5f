// The thermal model at one operating point, the wet re-rating and frost
// test of a result, and the 500-record limit of the result table.
#include "Norbato/CandidateRecording.h"
#include "Norbato/ExactMemo.h"
#include "Norbato/Frost.h"
#include "Norbato/ModuleState.h"
#include "Norbato/Psychrometrics.h"
#include "Norbato/RatingCore.h"
#include "Norbato/ResultTable.h"
#include "Norbato/RunSettings.h"
#include "Norbato/ThermalModel.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

using namespace norbato;

namespace {

// Series 2, model 4 (400 mm side), one unit.
double rate(double length, int pitch, double qF, double tF, double rhF, double qE, double tE, double rhE,
            PerformancePoint &out, bool withDrops = true)
{
    return RatePerformancePoint(1, 2, 4, 400, pitch, 1, length, qF, tF, rhF, qE, tE, rhE, 1, 0, 1, withDrops, out);
}

} // namespace

TEST(NorbatoThermalModel, DryBalancedEfficiencyIsTheTemperatureRatio)
{
    PerformancePoint p;
    const double e = rate(1000, 1, 2000, -3, 80, 2000, 25, 1, p);
    ASSERT_GT(e, 30);
    ASSERT_LT(e, 96.5);
    EXPECT_NEAR(e, p.ratio, 1e-9);
    EXPECT_NEAR(p.tFreshOut, -3 + e / 100 * 28, 1e-9);
    EXPECT_NEAR(p.tExhaustOut, 25 - e / 100 * 28, 1e-9); // balanced: mirror image
    EXPECT_EQ(p.condensate, 0);
    EXPECT_EQ(p.frost, 0);
    EXPECT_NEAR(std::fabs(p.powerFresh), std::fabs(p.powerExhaust), 1e-9);
    EXPECT_NEAR(std::fabs(p.powerFresh), 28 * e / 100 * 0.288 * 2000 * 1.16222 / 1000, 1e-9);
    EXPECT_NEAR(p.dryEfficiency, e, 1e-9);
}

TEST(NorbatoThermalModel, AWarmerFreshInletSwapsTheStreams)
{
    PerformancePoint cold, warm;
    const double e1 = rate(1000, 1, 2000, -3, 0, 2500, 25, 0, cold);
    const double e2 = rate(1000, 1, 2500, 25, 0, 2000, -3, 0, warm);
    // The same pack with the streams exchanged: the outlets change places.
    EXPECT_NEAR(std::fabs(e1), std::fabs(e2), 1e-9);
    EXPECT_NEAR(warm.tFreshOut, cold.tExhaustOut, 1e-9);
    EXPECT_NEAR(warm.tExhaustOut, cold.tFreshOut, 1e-9);
    EXPECT_LT(warm.tFreshOut, 25);
    EXPECT_GT(warm.tExhaustOut, -3);
}

TEST(NorbatoThermalModel, EfficiencyIsCappedAtNinetySixAndAHalf)
{
    PerformancePoint p;
    // A little fresh air through a long pack against plenty of exhaust.
    const double e = rate(3000, 5, 200, -3, 0, 3000, 25, 0, p);
    EXPECT_DOUBLE_EQ(e, 96.5);
    EXPECT_NEAR(p.tFreshOut, -3 + 0.965 * 28, 1e-9);
    EXPECT_NEAR(p.tExhaustOut, 25 - 0.965 * 28 * 200 / 3000, 1e-9);
}

TEST(NorbatoThermalModel, WithoutPressureDropsTheOutValuesStay)
{
    PerformancePoint p;
    p.dpFresh = p.dpExhaust = -1;
    p.powerFresh = p.powerExhaust = 7;
    rate(1000, 1, 2000, -3, 80, 2000, 25, 50, p, false);
    EXPECT_EQ(p.dpFresh, -1);
    EXPECT_EQ(p.dpExhaust, -1);
    EXPECT_EQ(p.powerFresh, 7);
    EXPECT_EQ(p.condensate, 0);
    PerformancePoint q;
    rate(1000, 1, 2000, -3, 80, 2000, 25, 50, q);
    EXPECT_GT(q.dpFresh, 0);
    EXPECT_GT(q.condensate, 0); // 25 C / 50 % against -3 C condenses
}

TEST(NorbatoThermalModel, CondensationNeedsMoistWarmAir)
{
    EXPECT_TRUE(CondensaPossibile(-5, 80, 22, 40));
    EXPECT_FALSE(CondensaPossibile(-5, 80, 22, 0));
    EXPECT_TRUE(CondensaPossibile(30, 40, 20, 0));
    EXPECT_FALSE(CondensaPossibile(30, 0, 20, 60));
}

TEST(NorbatoFrostCheck, WarmFreshAirNeverFrostsAndModeTwoWritesNothing)
{
    PlateResultRecord r{};
    r.Rendimento = 12.5;
    double t1out = 0;
    // 0 C fresh air against humid exhaust: condensation, but no frost.
    EXPECT_EQ(WetRateResult(2, 2, 4, 1, 1000, 70, 1, 1, 2000, 0, 80, 2000, 22, 60, &r, t1out), 0);
    EXPECT_GT(t1out, 0);
    EXPECT_EQ(r.Rendimento, 12.5);
    // Deep winter: the wet rating finds frost and mode 2 still writes nothing.
    const int frost = WetRateResult(2, 2, 4, 1, 1000, 80, 1, 1, 2000, -20, 80, 2000, 22, 60, &r, t1out);
    EXPECT_EQ(frost, 1);
    EXPECT_GT(t1out, -20);
    EXPECT_EQ(r.Rendimento, 12.5);
    // Mode 1 writes the record: the dry 60 % of one pass is 75 % for the two
    // balanced stages, and the wet efficiency lies above it.
    WetRateResult(1, 2, 4, 1, 1000, 60, 1, 1, 2000, -5, 80, 2000, 22, 60, &r, t1out);
    EXPECT_NEAR(r.EtaDry, 75, 1e-9);
    EXPECT_NEAR(r.RTdry, 75, 1e-9);
    EXPECT_GT(r.Rendimento, r.EtaDry);
    EXPECT_LE(r.Rendimento, 96.5);
    EXPECT_NEAR(r.Potenza, (t1out + 5) * 2000 * 0.288 * 1.16222 / 1000, 1e-9);
    EXPECT_EQ(r.UReEspulsaOut, 100);
    EXPECT_GT(r.DxEspulsa, 0);
    EXPECT_DOUBLE_EQ(r.TempRinnovoOut, t1out);
}

TEST(NorbatoFrostCheck, TheWetRatingKeepsTheFreshGainWithinTheBound)
{
    // Humid exhaust against little deep-winter fresh air: the exhaust's
    // latent heat would lift the fresh air past the exhaust inlet.
    struct Case {
        double q1, q2, dry;
    };
    for (const Case k : {Case{3000, 5000, 90}, Case{3000, 5000, 99}, Case{5000, 3000, 90}, Case{2000, 2000, 95}}) {
        SCOPED_TRACE(k.q2 * 1000 + k.dry);
        const double cmin = std::min(k.q1, k.q2);
        const double bound = -20 + 0.965 * 42 * cmin / k.q1;
        PlateResultRecord r{};
        double quiet = 0, written = 0;
        WetRateResult(2, 3, 9, 1, 1200, k.dry, 1, 1, k.q1, -20, 80, k.q2, 22, 60, &r, quiet);
        WetRateResult(1, 3, 9, 1, 1200, k.dry, 1, 1, k.q1, -20, 80, k.q2, 22, 60, &r, written);
        EXPECT_EQ(quiet, written);
        EXPECT_LE(written, bound + 1e-9);
        EXPECT_LE(r.Rendimento, 96.5 + 1e-9);
        EXPECT_LE(r.EtaDry, 96.5 + 1e-9);
        EXPECT_GT(r.TempEspulsaOut, -20);
        EXPECT_LT(r.TempEspulsaOut, 22);
        // What the fresh air gains, the exhaust gives: sensible heat and the
        // latent heat of its condensate.
        const double P = 1;
        const double loss = (MoistAirEnthalpy(P, 22, 0.6) - MoistAirEnthalpy(P, r.TempEspulsaOut, r.UReEspulsaOut / 100)) *
                            1.2 * k.q2 * 1.16222 / 1000;
        EXPECT_NEAR(r.Potenza, (written + 20) * k.q1 * 0.288 * 1.16222 / 1000, 1e-9);
        EXPECT_NEAR(r.Potenza, loss, 0.02 * loss);
        EXPECT_NEAR(r.PotenzaSensibile, (22 - r.TempEspulsaOut) * k.q2 * 0.288 * 1.16222 / 1000, 1e-9);
    }
}

TEST(NorbatoResultTable, TheFiveHundredthRecordIsTheLast)
{
    PlateResultTable &table = module().table;
    table.clear();
    RunSettings run;
    run.table = &table;
    run.material = 1;
    RecordInput in;
    in.series = 2;
    in.model = 4;
    in.pitch = 1;
    in.geometry = 400;
    in.finned = 1000;
    in.extPerExchanger = 1040;
    in.allowance = 20;
    in.perf.efficiency = 55;
    int index = 498;
    EXPECT_EQ(RecordCandidate(run, in, 4, index), 0);
    EXPECT_EQ(index, 499);
    EXPECT_EQ(table.read(499).CodiceSerie, 2);
    EXPECT_DOUBLE_EQ(table.read(499).Rendimento, 55);
    in.perf.efficiency = 66;
    EXPECT_EQ(RecordCandidate(run, in, 4, index), 4);
    EXPECT_EQ(index, 499);
    EXPECT_DOUBLE_EQ(table.read(499).Rendimento, 55);
    in.series = 5; // read back as series 1
    index = 0;
    RecordCandidate(run, in, 0, index);
    EXPECT_EQ(table.read(1).CodiceSerie, 1);
    table.clear();
}

// A clear zeroes every record written since the last one, however far in the
// table, and the records written after it are zeroed by the next.
TEST(NorbatoResultTable, AClearZeroesEveryRecordWrittenSinceTheLast)
{
    PlateResultTable &table = module().table;
    table.clear();
    table.write(3).Potenza = 2;
    table.write(499).Rendimento = 1;
    table.clear();
    EXPECT_EQ(table.read(3).Potenza, 0);
    EXPECT_EQ(table.read(499).Rendimento, 0);
    table.write(0).CodiceSerie = 2;
    table.write(40).PrezzoUnitario = 5;
    table.clear();
    EXPECT_EQ(table.read(0).CodiceSerie, 0);
    EXPECT_EQ(table.read(40).PrezzoUnitario, 0);
}

// The psychrometric searches keep their answers under the exact bits of
// their arguments: the same arguments give the value computed for them,
// other bits (-0 beside 0 included) are computed, and an answer pushed out
// of its slot is computed again, never another's returned.
TEST(ExactMemo, GivesTheValueComputedForTheSameBitsOnly)
{
    ExactMemo<2, 4> memo;
    int computed = 0;
    const auto get = [&](double a, double b) {
        return memo.Get({a, b}, [&] {
            ++computed;
            return a * 10.0 + b;
        });
    };
    EXPECT_EQ(get(1.0, 2.0), 12.0);
    EXPECT_EQ(get(1.0, 2.0), 12.0);
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(get(2.0, 1.0), 21.0);
    EXPECT_EQ(computed, 2);
    get(0.0, 1.0);
    get(-0.0, 1.0);
    EXPECT_EQ(computed, 4);
    for (int round = 0; round < 2; ++round)
        for (int i = 0; i < 20; ++i)
            EXPECT_EQ(get(i, 0.5), i * 10.0 + 0.5);
    EXPECT_GT(computed, 24);
    // A dew point asked again is the one found the first time.
    const double first = DewPointFromHumidityRatio(1.0, 21.3, 0.0071);
    for (int i = 0; i < 100; ++i)
        DewPointFromHumidityRatio(1.0, 15.0 + i * 0.1, 0.005 + i * 1e-5);
    EXPECT_EQ(DewPointFromHumidityRatio(1.0, 21.3, 0.0071), first);
    EXPECT_NEAR(first, 9.2, 0.5);
}

namespace {

struct SweepArgs {
    int mode = 0, series = 2, model = 4, pitch = 2;
    double P = 1.0, side = 400, length = 1000, q1 = 1200, t1 = -5, rh1 = 80, q2 = 1100, t2 = 22, rh2 = 60, sf = 1;
};

// What a sweep gives and leaves: its flag, its answer and the grid, bit for bit.
std::vector<std::uint64_t> SweepBits(const SweepArgs &a, bool kept)
{
    SweepResult r;
    const int flag = (kept ? SweepCellGrid : SweepCellGridOnce)(a.mode, a.P, a.series, a.model, a.side, a.pitch,
                                                                 a.length, a.q1, a.t1, a.rh1, a.q2, a.t2, a.rh2, a.sf, r);
    std::vector<std::uint64_t> bits{std::uint64_t(flag)};
    const auto put = [&bits](double v) { bits.push_back(std::bit_cast<std::uint64_t>(v)); };
    for (double v : {r.t1, r.rh1, r.t2, r.rh2, r.heat, r.dryHeat, r.condensate, r.frost})
        put(v);
    const FiveGrid &g = module().five;
    for (const auto *m : {&g.t1, &g.phi1, &g.x1, &g.t2, &g.phi2, &g.x2})
        for (const auto &row : *m)
            for (double v : row)
                put(v);
    return bits;
}

} // namespace

// A kept sweep answers only for its own arguments and pack context: the same
// sweep asked again is the sweep run afresh, and each argument moved by its
// last bit (a code or the length by a step that shows), or the context
// changed, gives the fresh sweep of the new case, never the kept one.
TEST(NorbatoCellSweeps, AKeptSweepAnswersOnlyForItsOwnArgumentsAndContext)
{
    ForgetCellSweeps();
    const CalcContext saved = ctx();
    const SweepArgs base;
    const std::vector<std::uint64_t> first = SweepBits(base, true);
    EXPECT_EQ(SweepBits(base, true), first);
    EXPECT_EQ(SweepBits(base, false), first);
    EXPECT_GT(module().five.t1[0][5], base.t1); // the fresh air warmed

    const auto up = [](double &v) { v = std::nextafter(v, 1e300); };
    using Change = std::function<void(SweepArgs &)>;
    const std::vector<std::pair<const char *, Change>> changes{
        {"mode", [](SweepArgs &a) { a.mode = 2; }},
        {"series", [](SweepArgs &a) { a.series = 10; }},
        {"model", [](SweepArgs &a) { a.model = 3; }},
        {"pitch", [](SweepArgs &a) { a.pitch = 1; }},
        {"P", [&](SweepArgs &a) { up(a.P); }},
        {"side", [&](SweepArgs &a) { up(a.side); }},
        {"length", [](SweepArgs &a) { a.length += 100; }}, // its last bit moves no plate count
        {"q1", [&](SweepArgs &a) { up(a.q1); }},
        {"t1", [&](SweepArgs &a) { up(a.t1); }},
        {"rh1", [&](SweepArgs &a) { up(a.rh1); }},
        {"q2", [&](SweepArgs &a) { up(a.q2); }},
        {"t2", [&](SweepArgs &a) { up(a.t2); }},
        {"rh2", [&](SweepArgs &a) { up(a.rh2); }},
        {"surface factor", [&](SweepArgs &a) { up(a.sf); }},
        {"cut pack", [](SweepArgs &) { ctx().CutPack = 1; }},
        {"area mode", [](SweepArgs &) { ctx().AreaMode = 1; }},
    };
    for (const auto &[name, change] : changes) {
        SCOPED_TRACE(name);
        ForgetCellSweeps();
        ctx() = saved;
        SweepBits(base, true); // kept
        SweepArgs a = base;
        change(a);
        const CalcContext before = ctx();
        const std::vector<std::uint64_t> kept = SweepBits(a, true);
        ctx() = before;
        const std::vector<std::uint64_t> fresh = SweepBits(a, false);
        EXPECT_NE(fresh, first); // the change shows in the answer
        EXPECT_EQ(kept, fresh);
    }
    ctx() = saved;
    ForgetCellSweeps();
}
