// The controls option set of a 30-section unit over the full-scale
// catalogue's records, with 600 validity rules (20 of each section kind
// and 40 unit rules): derivation, the rules of every section, the points
// count and the unit rules. Target (median): one full update < 5 ms.
#include "BenchUnit.h"
#include "model/BaseSect.h"
#include "platform/Options.h"
#include "sections/controls/ControlsOptionSet.h"

#include <benchmark/benchmark.h>

using namespace zolva::test;

namespace {

BenchUnit controlsUnit()
{
    return BenchUnit(QStringLiteral(ZOLVA_FULLSCALE_DIR "/"), [](COffer &unit) {
        unit.IDMacchina = 40;
        unit.IDMacchinaReale = 140;
        unit.Base = unit.Baserip = 2300;
        unit.Altezza = unit.AltezzaRip = 1800;
        unit.REGOLAZIONE = 1;
        unit.ResetControls();
        const int kinds[] = {SECT_CELL_FILTER, SECT_BAG_FILTER, SECT_COOLING_COIL, SECT_HEATING_COIL,
                             SECT_ELECTRIC_HEATER, SECT_FAN, SECT_SILENCER, SECT_PLENUM, SECT_STEAM_HUMIDIFIER,
                             SECT_MIXING_BOX_1};
        for (int i = 0; i < 30; ++i)
            AddTestSection(unit, kinds[i % 10], -1, 600);
        unit.UpdateSectionLayout(false);
        for (int i = 0; i < unit.GetSectionCount(); ++i)
            unit.GetSection(i)->Calculate(unit.IDMacchina);
        return true;
    });
}

} // namespace

void BM_UpdateControlsFullCheck30StandInSections(benchmark::State &state)
{
    static BenchUnit full = controlsUnit();
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    SetOptionValue(QStringLiteral("REGOLAZIONE"), 1.0);
    auto &rules = full.catalogue.cache.m_arrRegValidityRules;
    rules.clear();
    for (int id = 0; id < 600; ++id) {
        InfoRegolazioneValidityRulesElement r;
        r.IDREGVALIDITY = id;
        r.TYPEWARNING = id % 2;
        r.IDSEZIONE = id < 560 ? 1 + id % 28 : 100;
        r.CONTROLLORE = id % 3 == 0 ? -1 : 1;
        // Conditions that never hold, so every rule is tested.
        r.COND = QStringLiteral("@REGARRAY%1@>99").arg(id % 40);
        r.COND1 = QStringLiteral("@ISREG@=1");
        r.IDDESCRWARNING = 986001;
        rules.push_back(r);
    }
    for (auto _ : state) {
        zolva::sections::UpdateControls(*full.unit, false, 1);
        benchmark::DoNotOptimize(full.unit->m_controls.m_bValid);
    }
    state.counters["valid"] = full.unit->m_controls.m_bValid;
    g_mapOptionValues.remove(QStringLiteral("REGOLAZIONE"));
}
BENCHMARK(BM_UpdateControlsFullCheck30StandInSections)->Unit(benchmark::kMillisecond)->Repetitions(5);
