// The casing build-up and the whole-unit recalculation on units of test
// sections. Targets (median): ComputeCasing(true) of 20 sections < 5 ms;
// CalculateAllSections of 20 sections whose Calculate selects nothing < 50 ms.
#include "app/DBCmdBase.h"
#include "app/DatabaseHolders.h"
#include "model/Offer.h"
#include "support/TestCatalogue.h"
#include "support/TestSections.h"
#include "support/TestUnits.h"

#include <benchmark/benchmark.h>

using namespace zolva::test;

namespace {

void BM_ComputeCasingTwentySections(benchmark::State &state)
{
    ScopedTestSections sections;
    COffer unit;
    BuildLongTestUnit(unit, 20);
    for (auto _ : state) {
        unit.ComputeCasing(true);
        benchmark::DoNotOptimize(unit.m_arrPannelliDim.data());
    }
    state.counters["modules"] = double(unit.m_arrModules.size());
    state.counters["panel sizes"] = double(unit.m_arrPannelliDim.size());
}
BENCHMARK(BM_ComputeCasingTwentySections)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The demo installation's machines and prices: the labour-hours and packaging
// queries and the sheet-price reload run as in the program.
struct DemoDatabases {
    CDataSource machines, prices;
    CDatabaseHolders db;
    TestCatalogue catalogue;
    bool ok = false;
    DemoDatabases()
    {
        ok = OpenDataSource(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/MACCHINE.MDB"), machines, QString(), QString()) &&
             OpenDataSource(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/PREZZI.MDB"), prices, QString(), QString()) &&
             db.m_dbMacchine.Open(machines) && db.m_dbPrezzi.Open(prices) && db.m_dbPrezzi2.Open(prices);
        for (auto *list : {&catalogue.cache.m_Prezzi, &catalogue.cache.m_Prezzi2}) {
            ok = ok && list->OpenTable(db.m_dbPrezzi, QStringLiteral("PREZZI"));
            list->SetIndex(QStringLiteral("CODINTERNO"));
        }
    }
};

void BM_CalculateAllSectionsTwentySections(benchmark::State &state)
{
    DemoDatabases demo;
    if (!demo.ok) {
        state.SkipWithError("demo databases missing");
        return;
    }
    SetActiveDatabases(&demo.db);
    ScopedTestSections sections;
    COffer unit;
    BuildLongTestUnit(unit, 20);
    unit.IDMacchinaReale = 105;
    bool ok = true;
    for (auto _ : state)
        ok = unit.CalculateAllSections(99, 99, 99) && ok;
    if (!ok)
        state.SkipWithError("recalculation failed");
    SetActiveDatabases(nullptr);
}
BENCHMARK(BM_CalculateAllSectionsTwentySections)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
