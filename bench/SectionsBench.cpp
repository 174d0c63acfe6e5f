// Filters and mixing boxes over the full-scale catalogue (about 200 filter
// cells, per-size rows for every size). Targets (median): the bank of the
// largest size over the 30 cells of one TIPO and EFFICIENZA < 2 ms; a
// three-damper box's availability, length, weight, pressure drop and
// price with its per-size rows cached < 5 ms.
#include "BenchCatalogue.h"
#include "model/Offer.h"
#include "pricing/PricingEngine.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/filters/FiltriKinds.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct LargestUnit {
    BenchCatalogue catalogue{QStringLiteral(ZOLVA_FULLSCALE_DIR "/")};
    ScopedPricingEngine engine;
    std::unique_ptr<COffer> unit;
    bool ok = catalogue.ok;

    LargestUnit()
    {
        if (!ok)
            return;
        // Size 100 of the generator: real id 200, 4700 x 3600, face 4580 x 3460.
        unit = std::make_unique<COffer>();
        COffer &u = *unit;
        u.ESECUZIONE = 0;
        u.IDMacchina = u.IDAhuRip = 100;
        u.IDMacchinaReale = 200;
        u.Base = u.Baserip = u.basebkp = 4700;
        u.Altezza = u.AltezzaRip = u.altbkp = 3600;
        u.Base1 = u.Base1Rip = 4580;
        u.Alt1 = u.Alt1Rip = 3460;
        u.Portata = 80000;
        u.Portatarip = 64000;
        u.Velgas = 80000 / 3600.0 / (4.58 * 3.46);
    }
    ~LargestUnit() { unit.reset(); }
};

LargestUnit &Largest()
{
    static LargestUnit full;
    return full;
}

void BM_FilterBankOfTheLargestSize(benchmark::State &state)
{
    LargestUnit &full = Largest();
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    auto *bag = dynamic_cast<CFiltriATasca *>(full.unit->AddSection(SECT_BAG_FILTER, -1));
    full.unit->UpdateSectionLayout(false);
    bag->SetAccessoryValue(6, 15); // F7: the 30 cells of TIPO 3, EFFICIENZA 2
    bag->OnAccessoryChanged(6, 15);
    bag->Calculate(full.unit->IDMacchina);
    bag->m_dMaxVelocity = BagFilterMaxVelocity() > 0.0 ? BagFilterMaxVelocity() : 3.0;
    for (auto _ : state) {
        bag->CalcFilterBank();
        benchmark::DoNotOptimize(bag->m_dFaceArea);
    }
    state.counters["cells"] = bag->m_aCelle[0].nCelle + bag->m_aCelle[1].nCelle;
    full.unit->RemoveSectionAt(bag->GetPosition() - 1);
}
BENCHMARK(BM_FilterBankOfTheLargestSize)->Unit(benchmark::kMicrosecond)->Repetitions(5);

void BM_ThreeDamperBox(benchmark::State &state)
{
    LargestUnit &full = Largest();
    if (!full.ok) {
        state.SkipWithError("full-scale catalogue missing");
        return;
    }
    auto *box = dynamic_cast<CCamereMiscela *>(full.unit->AddSection(SECT_MIXING_BOX_3, -1));
    full.unit->UpdateSectionLayout(false);
    box->Calculate(full.unit->IDMacchina); // the per-size rows, once
    double sum = 0.0;
    for (auto _ : state) {
        box->IsAvailable(false);
        sum += box->GetLength() + box->GetWeight() + box->GetPressureDrop(0);
        box->CalcPrice();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["calculated"] = box->IsCalculated() ? 1 : 0;
    full.unit->RemoveSectionAt(box->GetPosition() - 1);
}
BENCHMARK(BM_ThreeDamperBox)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
