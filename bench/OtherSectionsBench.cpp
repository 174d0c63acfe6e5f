// The plenum, inspection section, silencer and humidifiers over the
// full-scale catalogue. Targets (median): the steam selection of kind 306
// over the 50 tube rows and 50 producers < 1 ms; the lengths, weights and
// pressure drops of a 12-section unit of these kinds, per-size rows read
// once, < 2 ms; the prices of six modules' accessories (sensors, grille,
// lining, outlets, drain and an extra line each) < 3 ms.
#include "BenchCatalogue.h"
#include "model/Offer.h"
#include "pricing/PriceSheetPhases.h"
#include "pricing/PricingEngine.h"
#include "sections/accessories/AccessoriModuloSect.h"
#include "sections/humidifiers/Umidificatore.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// Times three jobs on one shared unit of catalogue size 50: choosing a steam producer, adding up
// section figures and pricing module accessories. Fifty() makes the catalogue, the pricing engine
// and the empty unit once; each benchmark then adds its own sections, runs its timed loop and
// takes them out again. That cleanup matters because the next benchmark or repetition starts from
// the same unit. Without the catalogue, ok is false, unit stays null and the benchmarks skip.
struct SizeFifty {
    BenchCatalogue catalogue{QStringLiteral(ZOLVA_FULLSCALE_DIR "/")};
    ScopedPricingEngine engine;
    std::unique_ptr<COffer> unit;
    // Must stay below catalogue: members are initialised in the order they are declared, and this
    // one reads catalogue.ok.
    bool ok = catalogue.ok;

    SizeFifty()
    {
        if (!ok)
            return;
        // Size 50 of the generator: real id 150, 2700 x 2100.
        unit = std::make_unique<COffer>();
        COffer &u = *unit;
        u.ESECUZIONE = 0;
        u.Serie = 1;
        u.SpessorePannelli = 1;
        u.IDMacchina = u.IDAhuRip = 50;
        u.IDMacchinaReale = 150;
        u.Base = u.Baserip = u.basebkp = 2700;
        u.Altezza = u.AltezzaRip = u.altbkp = 2100;
        u.Base1 = u.Base1Rip = 2580;
        u.Alt1 = u.Alt1Rip = 1960;
        u.Portata = 30000;
        u.Portatarip = 24000;
        // Portata per second over Base1 times Alt1 in metres: 30000 / 3600.0 = 8.33, over 2.58 *
        // 1.96 = 5.06, gives about 1.65. The figures are literals, so a change to those three
        // fields has to be repeated here.
        u.Velgas = 30000 / 3600.0 / (2.58 * 1.96);
    }
    ~SizeFifty() { unit.reset(); }
};

SizeFifty &Fifty()
{
    // Made on the first call and kept until the program ends, so loading falls in a benchmark's
    // setup and not in its timed loop.
    static SizeFifty full;
    return full;
}

void BM_SteamProducerSelection(benchmark::State &state)
{
    SizeFifty &full = Fifty();
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    auto *steam = dynamic_cast<CUmidifVapore *>(full.unit->AddSection(SECT_STEAM_HUMIDIFIER, -1));
    full.unit->UpdateSectionLayout(false);
    steam->Calculate(full.unit->IDMacchina);
    steam->SetAccessoryValue(78, 306);
    // The inputs are set once, before the loop, so each pass repeats the same selection.
    steam->m_dSteamFlow = 90.0;
    steam->m_dTgIn = 20.0;
    steam->m_dUmIn = 40.0;
    for (auto _ : state) {
        steam->SelectSteamHumidifier();
        benchmark::DoNotOptimize(steam->m_nTubes);
    }
    // An invalid selection does not fail the run; it shows as 0 in this counter.
    state.counters["valid"] = steam->m_bSelectionValid;
    full.unit->RemoveSectionAt(steam->GetPosition() - 1);
}
BENCHMARK(BM_SteamProducerSelection)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_TwelveOtherSections(benchmark::State &state)
{
    SizeFifty &full = Fifty();
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    COffer &u = *full.unit;
    const int types[12] = {SECT_PLENUM,          SECT_INSPECTION,        SECT_SILENCER,        SECT_PACK_HUMIDIFIER,
                           SECT_NOZZLE_HUMIDIFIER, SECT_STEAM_HUMIDIFIER, SECT_PLENUM,          SECT_SILENCER,
                           SECT_INSPECTION,      SECT_PACK_HUMIDIFIER,   SECT_NOZZLE_HUMIDIFIER, SECT_SILENCER};
    for (int type : types)
        u.AddSection(type, -1);
    u.UpdateSectionLayout(false);
    for (int i = 0; i < u.GetSectionCount(); ++i)
        u.GetSection(i)->Calculate(u.IDMacchina); // the per-size rows, once
    // Runs on over all passes and is handed to DoNotOptimize, so the compiler cannot drop the
    // getters' results.
    double sum = 0.0;
    for (auto _ : state) {
        for (int i = 0; i < u.GetSectionCount(); ++i) {
            CBaseSect *s = u.GetSection(i);
            sum += s->GetLength() + s->GetWeight() + s->GetPressureDrop(0);
        }
        benchmark::DoNotOptimize(sum);
    }
    u.DeleteAllSections();
}
BENCHMARK(BM_TwelveOtherSections)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_SixModulesAccessoriesPrice(benchmark::State &state)
{
    SizeFifty &full = Fifty();
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    COffer &u = *full.unit;
    u.m_nUnitLength = 9000;
    for (int i = 0; i < 6; ++i) {
        auto *m = dynamic_cast<CAccessoriModuloSect *>(u.AddSection(SECT_MODULE_ACCESSORIES, -1));
        if (!m)
            continue;
        for (const auto &[accessory, value] : std::initializer_list<std::pair<int, int>>{
                 {180, 540}, {181, 543}, {182, 551}, {183, 556}, {208, 615}, {236, 713}, {234, 707}, {235, 709}}) {
            CAccessorioInfo a;
            a.m_nIdValAccessorio = value;
            m->m_mapAccessori.insert(accessory, a);
        }
        m->m_adQuantities.fill(1.0);
        przextra line;
        line.m_strDescr = QStringLiteral("Extra");
        // 12 whole units and no ten-thousandths.
        line.m_curPrezzo = COleCurrency(12, 0);
        line.m_nQta = 2;
        m->m_arrExtraPrices.push_back(line);
    }
    // Not cleared between passes and not read after the loop, so they are no figures for a single
    // pricing.
    COleCurrency total, difference;
    double minutes = 0.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zolva::pricing::CalcModuleAccessoriesPrice(u, total, minutes, false, nullptr, difference));
    }
    // Without this a second run would price 12 modules, a third 18.
    u.DeleteAllSections();
}
BENCHMARK(BM_SixModulesAccessoriesPrice)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
