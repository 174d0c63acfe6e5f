// The offer and section model on units of test sections.
// Targets (median): building a 20-section unit < 200 us; recomputing its
// layout, length, height, casing surface and technical compartment over the
// full-scale [INFO LEN SEZIONI] < 1 ms.
#include "db/CachedTables.h"
#include "db/DatabaseHolders.h"
#include "model/BaseSect.h"
#include "model/Offer.h"
#include "support/TestSections.h"

#include <benchmark/benchmark.h>

using namespace zolva::test;

namespace {

// Twenty sections of a unit with a plate-recovery split, a joint and a
// technical compartment.
constexpr int kUnit[20] = {6, 10, 11, 3, 4, 17, 25, 21, 24, 22, 10, 3, 5, 18, 25, 20, 21, 24, 26, 35};

void Build(COffer &unit, int length)
{
    for (int type : kUnit)
        AddTestSection(unit, type, -1, length);
    unit.UpdateSectionLayout(false);
}

void BM_BuildTwentySectionUnit(benchmark::State &state)
{
    ScopedTestSections sections;
    COffer unit;
    for (auto _ : state) {
        Build(unit, 500);
        benchmark::DoNotOptimize(unit.GetSection(19));
        unit.DeleteAllSections();
    }
}
BENCHMARK(BM_BuildTwentySectionUnit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The full-scale machines catalogue with its [INFO LEN SEZIONI] cached.
struct FullScaleLengths {
    CDataSource machines;
    CDatabaseHolders db;
    CCachedTables cache;
    bool ok = false;
    FullScaleLengths()
    {
        ok = OpenDataSource(QStringLiteral(ZOLVA_FULLSCALE_DIR "/MACCHINE.MDB"), machines, QString(), QString()) &&
             db.m_dbMacchine.Open(machines) &&
             cache.m_InfoLen.Open(db.m_dbMacchine, QStringLiteral("SELECT * FROM [INFO LEN SEZIONI] ORDER BY IDSEZIONE, "
                                                                 "INCREMENTO DESC, [ORDER]"));
    }
};

void BM_RecomputeTwentySectionUnit(benchmark::State &state)
{
    static FullScaleLengths full;
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    CCachedTables *previous = ActiveCachedTables();
    SetActiveCachedTables(&full.cache);
    ScopedTestSections sections;
    COffer unit;
    unit.IDMacchina = unit.IDMacchinaReale = 5;
    unit.ESECUZIONE = 1;
    unit.Base = unit.Baserip = 1200;
    unit.Altezza = unit.AltezzaRip = 1100;
    unit.VanoTecnico = 1;
    unit.MaxModuleLength = 3000;
    Build(unit, -1); // every length from the rules
    for (int i = 0; i < unit.GetSectionCount(); ++i)
        unit.GetSection(i)->Calculate(5);
    long length = 0;
    for (auto _ : state) {
        unit.UpdateSectionLayout(false);
        length += unit.CalcUnitLength();
        unit.CalcUnitHeight();
        benchmark::DoNotOptimize(unit.CalcCasingSurface());
        benchmark::DoNotOptimize(unit.CalcTechnicalCompartmentLength());
    }
    if (length <= 0)
        state.SkipWithError("the rules gave no length");
    state.counters["rules"] = full.cache.m_InfoLen.GetRecordCount();
    SetActiveCachedTables(previous);
}
BENCHMARK(BM_RecomputeTwentySectionUnit)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
