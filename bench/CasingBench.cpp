// The casing build-up and the whole-unit recalculation on units of test
// sections. Targets (median): ComputeCasing(true) of 20 sections < 5 ms;
// CalculateAllSections of 20 sections whose Calculate selects nothing < 50 ms.
#include "model/Offer.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"

#include "BenchCatalogue.h"
#include "pricing/CasingBuildUp.h"
#include "pricing/UnitRecalculation.h"

#include <benchmark/benchmark.h>

using namespace zolva::test;

namespace {

void BM_ComputeCasingTwentyStandInSections(benchmark::State &state)
{
    ScopedTestSections sections;
    COffer unit;
    BuildLongTestUnit(unit, 20);
    for (auto _ : state) {
        zolva::pricing::ComputeCasing(unit, true);
        benchmark::DoNotOptimize(unit.m_arrPannelliDim.data());
    }
    state.counters["modules"] = double(unit.m_arrModules.size());
    state.counters["panel sizes"] = double(unit.m_arrPannelliDim.size());
}
BENCHMARK(BM_ComputeCasingTwentyStandInSections)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_CalculateAllSectionsTwentyStandInSections(benchmark::State &state)
{
    // The demo installation: the labour-hours and packaging queries and the
    // sheet-price reload run as in the program.
    BenchCatalogue demo(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/"));
    if (!demo.ok) {
        state.SkipWithError("demo databases missing");
        return;
    }
    ScopedTestSections sections;
    COffer unit;
    BuildLongTestUnit(unit, 20);
    unit.IDMacchinaReale = 105;
    bool ok = true;
    for (auto _ : state)
        ok = zolva::pricing::CalculateAllSections(unit, 99, 99, 99) && ok;
    if (!ok)
        state.SkipWithError("recalculation failed");
}
BENCHMARK(BM_CalculateAllSectionsTwentyStandInSections)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5);

} // namespace
