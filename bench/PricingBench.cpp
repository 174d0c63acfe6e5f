// The pricing engine on the demo catalogue of the installation the build
// makes, with a unit of test sections: a cell filter, the demo inspection
// section and a fan.
// Targets (median): a price formula with three substituted variables and
// one IF < 5 us; a PRTABLE lookup the one-query cache serves < 5 us;
// BuildPriceItems of a section with 30 accessories, formula accessories
// among them < 2 ms.
#include "BenchUnit.h"
#include "pricing/SectionPriceItems.h"
#include "model/BaseSect.h"
#include "model/FormulaEvaluator.h"
#include "pricing/RowQuery.h"
#include "pricing/SheetMetalParts.h"
#include "pricing/FormulaVariables.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace zolva::test;

namespace {

// The demo databases with their caches, and a priced unit over them.
BenchUnit demoUnit()
{
    return BenchUnit(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/"), [](COffer &unit) {
        return BuildTestUnit(unit, {{10, 300}, {26, 500}, {21, 900}}, false, 1, 101);
    });
}

// The demo unit's inspection section; null, the benchmark skipped, without
// the demo installation.
CBaseSect *inspection(benchmark::State &state, BenchUnit &demo)
{
    if (!demo.ok) {
        state.SkipWithError("demo installation missing");
        return nullptr;
    }
    return demo.unit->GetSection(1);
}

void BM_StandInSectionPriceFormula(benchmark::State &state)
{
    BenchUnit demo = demoUnit();
    CBaseSect *section = inspection(state, demo);
    if (!section)
        return;
    CBaseSect &s = *section;
    const QString formula = QStringLiteral("=IF(@BASE@>1200;@GETLEN@*1.15;@GETLEN@)+@NCOMP@*12.5");
    for (auto _ : state)
        benchmark::DoNotOptimize(zolva::pricing::EvaluateSectionFormula(s, formula));
    if (zolva::pricing::EvaluateSectionFormula(s, formula) != 500 + 3 * 12.5)
        state.SkipWithError("wrong value");
}
BENCHMARK(BM_StandInSectionPriceFormula)->Repetitions(10);

void BM_StandInPrTableCacheHit(benchmark::State &state)
{
    BenchUnit demo = demoUnit();
    CBaseSect *section = inspection(state, demo);
    if (!section)
        return;
    CBaseSect &s = *section;
    const QString formula =
        QStringLiteral("=PRTABLE(PREZZI SERRANDE;IDMACCHINA = 102 AND CLASSE = 2 AND LATO = 'MAN';4;5)");
    zolva::pricing::EvaluateSectionFormula(s, formula);
    const quint64 before = zolva::pricing::RowQueriesRun();
    for (auto _ : state)
        benchmark::DoNotOptimize(zolva::pricing::EvaluateSectionFormula(s, formula));
    if (zolva::pricing::RowQueriesRun() != before || zolva::pricing::EvaluateSectionFormula(s, formula) != 220.0)
        state.SkipWithError("the lookup did not come from the cache");
}
BENCHMARK(BM_StandInPrTableCacheHit)->Repetitions(10);

void BM_BuildStandInPriceItemsThirtyAccessories(benchmark::State &state)
{
    BenchUnit demo = demoUnit();
    CBaseSect *section = inspection(state, demo);
    if (!section)
        return;
    CBaseSect &s = *section;
    static const char *const codes[] = {"MAN25", "MAN42", "CERNIERA", "CERNASPORT", "VITI-INOX", "OBLO-ISP",
                                        "OF244", "OF2410", "P2420", "LAMZN-10", "LAMINOX-12", "-1"};
    for (int id = 1; id <= 30; ++id) {
        CAccessorioInfo a;
        a.m_nIdValAccessorio = 1000 + id;
        if (id % 5 == 0)
            a.m_strCodPrezzo = QStringLiteral("=PRTABLE(PREZZI;%1;0;0)").arg(QLatin1String(codes[id % 12]));
        else
            a.m_strCodPrezzo = QLatin1String(codes[id % 12]);
        a.m_nEscluso = id % 7 == 0 ? 1 : 0;
        s.m_mapAccessori.insert(id, a);
    }
    zolva::pricing::BuildSectionParts(*demo.unit, s, -1, demo.unit->IDMacchina);
    s.GetPartValue();
    for (auto _ : state) {
        s.m_arrBomLines.clear();
        zolva::pricing::PricingOf(s)->BuildPriceItems();
        benchmark::DoNotOptimize(s.m_arrAccessoryPriceItems.size());
    }
    if (s.m_arrAccessoryPriceItems.size() < 30)
        state.SkipWithError("items missing");
}
BENCHMARK(BM_BuildStandInPriceItemsThirtyAccessories)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
