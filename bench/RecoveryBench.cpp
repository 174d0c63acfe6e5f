// The rotary heat recovery's wheel selection for a 5000 m3/h unit through
// the installed heat-recovery library and TurbeloLib, as the "Calcola" of its
// form runs it. Target: median under 20 ms.

#include "BenchCatalogue.h"
#include "sections/common/SupplierLibraries.h"
#include "pricing/PricingEngine.h"
#include "model/Offer.h"
#include "sections/recovery/PlateSelection.h"
#include "sections/recovery/RotarySelection.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdlib>

namespace {

template <class F>
void Bind(void *h, const char *name, F &f)
{
    f = reinterpret_cast<F>(dlsym(h, name));
    if (!f)
        std::abort();
}

zolva::suppliers::SireLibrary LoadSirelib()
{
    zolva::suppliers::SireLibrary l;
    l.handle = dlopen(ZOLVA_DEMO_DIR "/libsirelib.so", RTLD_NOW | RTLD_LOCAL);
    if (!l.handle)
        std::abort();
    Bind(l.handle, "SetCustomerCodeHoval", l.SetCustomerCodeHoval);
    Bind(l.handle, "SetCustomerCodeHE", l.SetCustomerCodeHE);
    Bind(l.handle, "SetCustomerCodeOrvel", l.SetCustomerCodeOrvel);
    Bind(l.handle, "SelectRec", l.SelectRec);
    Bind(l.handle, "GetRecResults", l.GetRecResults);
    Bind(l.handle, "RecModelInfo", l.RecModelInfo);
    Bind(l.handle, "RecMotorModelInfo", l.RecMotorModelInfo);
    Bind(l.handle, "RecWarningInfo", l.RecWarningInfo);
    l.ready = true;
    return l;
}

// The whole selection for one maker (the argument, its supplier code):
// Klingenburg's rows are each rated again at the summer point.
void BM_RotarySelection5000(benchmark::State &state)
{
    const zolva::suppliers::SireLibrary library = LoadSirelib();
    COffer unit;
    unit.Base = unit.Baserip = 1770;
    unit.Altezza = unit.AltezzaRip = 1340;
    unit.Base1 = unit.Base1Rip = 1650;
    unit.Alt1 = unit.Alt1Rip = 1200;
    unit.Portata = unit.Portatarip = 5000;
    unit.m_bQuiet = 1;
    CRecupRotativoSect section;
    section.SetOffer(&unit);
    section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
    section.m_dTempEspulsa = 22;
    section.m_dUrEspulsa = 40;
    section.m_dMinRend = 70;
    section.m_nTipoRend = 1;
    section.m_nMarca = int(state.range(0));
    CRotarySelection selection(section, library);
    for (auto _ : state) {
        section.m_nResultIndex = -1;
        selection.SelectRotaryRecovery();
        benchmark::DoNotOptimize(section.m_chosen.price);
    }
    if (selection.Rows().empty())
        state.SkipWithError("no wheel was selected");
    state.counters["rows"] = double(selection.Rows().size());
}
BENCHMARK(BM_RotarySelection5000)
    ->Arg(RECOVERY_TERVALO)
    ->Arg(RECOVERY_KLINGENBURG)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10);

// A rotary section of the demo catalogue with its wheel chosen: the
// unit's recalculation, availability, length, weight and price of it.
// Target: median under 2 ms.
void BM_RotarySectionOnTheDemoCatalogue(benchmark::State &state)
{
    BenchCatalogue catalogue(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/"));
    ScopedPricingEngine engine;
    if (!catalogue.ok) {
        state.SkipWithError("the demo catalogue did not open");
        return;
    }
    const zolva::suppliers::SireLibrary library = LoadSirelib();
    COffer unit;
    unit.IDMacchina = 4;
    unit.IDMacchinaReale = 104;
    unit.IDAhuRip = 4;
    unit.Base = unit.Baserip = 1770;
    unit.Altezza = unit.AltezzaRip = 1340;
    unit.Base1 = unit.Base1Rip = 1650;
    unit.Alt1 = unit.Alt1Rip = 1200;
    unit.Portata = unit.Portatarip = 5000;
    unit.m_bQuiet = 1;
    CRecupRotativoSect section;
    section.SetOffer(&unit);
    section.SetPosition(1);
    section.Calculate(unit.IDMacchina);
    section.m_dTempEspulsa = 22;
    section.m_dUrEspulsa = 40;
    section.m_dMinRend = 70;
    section.m_nTipoRend = 1;
    CRotarySelection selection(section, library);
    selection.SelectRotaryRecovery();
    if (!section.IsCalculated()) {
        state.SkipWithError("no wheel was selected");
        return;
    }
    for (auto _ : state) {
        section.m_bCalculated = 0; // the unit's recalculation runs it in full
        section.Calculate(unit.IDMacchina);
        section.m_bCalculated = 1;
        benchmark::DoNotOptimize(section.IsAvailable(true));
        benchmark::DoNotOptimize(section.GetLength());
        benchmark::DoNotOptimize(section.GetWeight());
        benchmark::DoNotOptimize(section.GetTotalPrice());
    }
}
BENCHMARK(BM_RotarySectionOnTheDemoCatalogue)->Unit(benchmark::kMillisecond)->Repetitions(10);

} // namespace

// The plate heat recovery's Tervalo selection for the 5000 m3/h unit through
// the installed library and Norbato (one search, two ratings per record), as
// its form's "Calcola" runs it, the whole list converted. Targets: search
// under 300 ms and each record's two ratings under 10 ms.
void BM_PlateSelection5000(benchmark::State &state)
{
    const zolva::suppliers::SireLibrary library = LoadSirelib();
    COffer unit;
    unit.Base = unit.Baserip = 1770;
    unit.Altezza = unit.AltezzaRip = 1340;
    unit.Base1 = unit.Base1Rip = 1650;
    unit.Alt1 = unit.Alt1Rip = 1200;
    unit.Portata = unit.Portatarip = 5000;
    unit.m_bQuiet = 1;
    CRecupStaticoSect section;
    section.SetOffer(&unit);
    section.m_bCalculated = 1;
    section.m_anLimiti = {0, 0, 1670, 1400, 0, 0, 3200, 1000, 1640, 1750};
    section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
    section.m_dTempEspulsa = 22;
    section.m_dUrelEspulsa = 40;
    section.m_dMinRend = 50;
    section.m_nTipoRend = 1;
    CPlateSelection selection(section, library);
    for (auto _ : state) {
        selection.SelectPlateRecovery();
        benchmark::DoNotOptimize(section.m_risultato.prezzo);
    }
    if (selection.Rows().empty())
        state.SkipWithError("no exchanger was selected");
    state.counters["records"] = double(selection.Results().size());
}
BENCHMARK(BM_PlateSelection5000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// ERI's attempts (one family of Norbato series each) for the same unit.
// Target: median under 400 ms.
void BM_PlateEriSelection5000(benchmark::State &state)
{
    const zolva::suppliers::SireLibrary library = LoadSirelib();
    COffer unit;
    unit.Base = unit.Baserip = 1770;
    unit.Altezza = unit.AltezzaRip = 1340;
    unit.Base1 = unit.Base1Rip = 1650;
    unit.Alt1 = unit.Alt1Rip = 1200;
    unit.Portata = unit.Portatarip = 5000;
    unit.m_bQuiet = 1;
    CRecupStaticoSect section;
    section.SetOffer(&unit);
    section.m_bCalculated = 1;
    section.m_anLimiti = {0, 0, 1670, 1400, 0, 0, 3200, 1000, 1640, 1750};
    section.m_nMarca = PLATE_ERI;
    section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
    section.m_dTempEspulsa = 22;
    section.m_dUrelEspulsa = 40;
    section.m_dMinRend = 50;
    section.m_nTipoRend = 1;
    CPlateSelection selection(section, library);
    for (auto _ : state) {
        selection.SelectPlateRecovery();
        benchmark::DoNotOptimize(section.m_risultato.prezzo);
    }
    state.counters["records"] = double(selection.Results().size());
}
BENCHMARK(BM_PlateEriSelection5000)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A plate section of the demo catalogue with its exchanger chosen: the
// unit's recalculation, availability, length, weight and price of it.
// Target: median under 2 ms.
void BM_PlateSectionOnTheDemoCatalogue(benchmark::State &state)
{
    BenchCatalogue catalogue(QStringLiteral(ZOLVA_DEMO_DIR "/archivi/"));
    ScopedPricingEngine engine;
    if (!catalogue.ok) {
        state.SkipWithError("the demo catalogue did not open");
        return;
    }
    const zolva::suppliers::SireLibrary library = LoadSirelib();
    COffer unit;
    unit.IDMacchina = 4;
    unit.IDMacchinaReale = 104;
    unit.IDAhuRip = 4;
    unit.Base = unit.Baserip = 1770;
    unit.Altezza = unit.AltezzaRip = 1340;
    unit.Base1 = unit.Base1Rip = 1650;
    unit.Alt1 = unit.Alt1Rip = 1200;
    unit.Portata = unit.Portatarip = 5000;
    unit.m_bQuiet = 1;
    CRecupStaticoSect section;
    section.SetOffer(&unit);
    section.SetPosition(1);
    section.Calculate(unit.IDMacchina);
    section.m_dPortEsterna = section.m_dPortEspulsa = 5000;
    section.m_dTempEspulsa = 22;
    section.m_dUrelEspulsa = 40;
    section.m_dMinRend = 50;
    section.m_nTipoRend = 1;
    CPlateSelection selection(section, library);
    selection.SelectPlateRecovery();
    if (!section.IsCalculated()) {
        state.SkipWithError("no exchanger was selected");
        return;
    }
    for (auto _ : state) {
        section.m_bCalculated = 0; // the unit's recalculation runs it in full
        section.Calculate(unit.IDMacchina);
        section.m_bCalculated = 1;
        benchmark::DoNotOptimize(section.IsAvailable(true));
        benchmark::DoNotOptimize(section.GetLength());
        benchmark::DoNotOptimize(section.GetWeight());
        benchmark::DoNotOptimize(section.GetTotalPrice());
    }
}
BENCHMARK(BM_PlateSectionOnTheDemoCatalogue)->Unit(benchmark::kMillisecond)->Repetitions(10);
