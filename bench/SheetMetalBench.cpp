// A section's sheet-metal parts over the full-scale catalogue (10 000
// LAMIERATI rows, 2 000 SUBASSEMBLY rows): built from the cached tables and
// evaluated, then costed. Target (median): building plus evaluating the
// parts of one section < 2 ms.
#include "BenchUnit.h"
#include "pricing/SectionPriceItems.h"
#include "model/BaseSect.h"
#include "pricing/SheetMetalParts.h"

#include <benchmark/benchmark.h>

#include <algorithm>

using namespace zolva::test;

namespace {

// A calculated cooling coil on machine 40 of the full-scale catalogue.
BenchUnit fullScaleUnit()
{
    return BenchUnit(QStringLiteral(ZOLVA_FULLSCALE_DIR "/"), [](COffer &unit) {
        unit.IDMacchina = 40;
        unit.IDMacchinaReale = 140;
        unit.Base = unit.Baserip = 2300;
        unit.Altezza = unit.AltezzaRip = 1800;
        AddTestSection(unit, SECT_COOLING_COIL, -1, 700);
        unit.UpdateSectionLayout(false);
        unit.GetSection(0)->Calculate(unit.IDMacchina);
        return true;
    });
}

void BM_StandInSectionSheetMetalPartsFullScale(benchmark::State &state)
{
    static BenchUnit full = fullScaleUnit();
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    CBaseSect &s = *full.unit->GetSection(0);
    zolva::pricing::BuildSectionParts(*full.unit, s, -1, full.unit->IDMacchina);
    if (s.m_arrSheetParts.size() < 2 || !(s.GetPartValue() > 0.0)) {
        state.SkipWithError("the section has no folded sheet of the catalogue");
        return;
    }
    double value = 0.0;
    for (auto _ : state) {
        zolva::pricing::BuildSectionParts(*full.unit, s, -1, full.unit->IDMacchina);
        value = s.GetPartValue();
        benchmark::DoNotOptimize(value);
    }
    state.counters["parts"] = double(s.m_arrSheetParts.size());
    state.counters["sub-assembly parts"] = double(s.m_arrSubassemblyParts.size());
}
BENCHMARK(BM_StandInSectionSheetMetalPartsFullScale)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The same parts costed as the price sheet costs them (its lines emptied each time).
void BM_StandInSectionSheetMetalCostFullScale(benchmark::State &state)
{
    static BenchUnit full = fullScaleUnit();
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    CBaseSect &s = *full.unit->GetSection(0);
    zolva::pricing::BuildSectionParts(*full.unit, s, -1, full.unit->IDMacchina);
    // The folded sheets must come out priced, or the loop costs nothing.
    const COleCurrency cost = zolva::pricing::PricingOf(s)->CalcSheetMetalCost(full.unit->Viteria, 0.0, nullptr, -1);
    const auto costed = std::count_if(s.m_arrSheetParts.begin(), s.m_arrSheetParts.end(),
                                      [](const CQuotaLamiera &p) { return COleCurrency() < p.m_curCost; });
    if (costed == 0 || !(COleCurrency() < cost)) {
        state.SkipWithError(qPrintable(QStringLiteral("%1 of %2 parts costed, cost %3")
                                           .arg(costed)
                                           .arg(s.m_arrSheetParts.size())
                                           .arg(cost.Format())));
        return;
    }
    for (auto _ : state) {
        s.m_arrBomLines.clear();
        benchmark::DoNotOptimize(zolva::pricing::PricingOf(s)->CalcSheetMetalCost(full.unit->Viteria, 0.0, nullptr, -1));
    }
    state.counters["lines"] = double(s.m_arrBomLines.size());
    state.counters["parts"] = double(s.m_arrSheetParts.size());
    state.counters["costed"] = double(costed);
    state.counters["cost"] = double(cost.m_cur) / 10000.0;
}
BENCHMARK(BM_StandInSectionSheetMetalCostFullScale)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
