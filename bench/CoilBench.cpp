// The coil rating library: a selection (outlet air given, outlet water
// given, automatic fins) and a direct rating of a given coil.
#include "suppliers/calcdll/calcdll.h"

#include "model/Offer.h"
#include "model/SectionFactory.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/CoilCatalogue.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

std::array<double, CALC_INPUT_SLOTS> Request()
{
    std::array<double, CALC_INPUT_SLOTS> in{};
    in[0] = 94;
    in[1] = 27.0;
    in[2] = 50.0;
    in[5] = 10000.0;
    in[16] = -2.0;
    in[18] = 1650.0;
    in[19] = 1200.0;
    in[22] = 13.0;
    in[26] = 7.0;
    in[27] = 12.0;
    in[32] = 50.0;
    in[50] = 11.0;
    in[59] = 1.0;
    in[60] = 1.0;
    in[61] = 0.11;
    return in;
}

void Run(benchmark::State &state, const std::array<double, CALC_INPUT_SLOTS> &in)
{
    std::array<CalcVariant, CALC_RESULT_SLOTS> out{};
    char scratch[8];
    for (auto _ : state) {
        const int32_t r = RateCoil(in.data(), out.data(), scratch);
        benchmark::DoNotOptimize(r);
        for (CalcVariant &e : out)
            if (e.vt == CALC_VT_BSTR) {
                CalcFreeString(e.text);
                e.vt = CALC_VT_ERROR;
            }
    }
}

} // namespace

// Median target: under 30 ms.
static void BM_CoilSelection(benchmark::State &state) { Run(state, Request()); }
BENCHMARK(BM_CoilSelection)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Median target: under 100 us (6 rows, 2.5 mm fins, 15 circuits, 7000 l/h).
static void BM_CoilDirectRating(benchmark::State &state)
{
    auto in = Request();
    in[22] = 0.0;
    in[14] = 6.0;
    in[16] = 2.5;
    in[17] = 15.0;
    in[27] = 0.0;
    in[30] = 7000.0;
    Run(state, in);
}
BENCHMARK(BM_CoilDirectRating)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// The India catalogue walk: 40 catalogue coils of size 250 rated by the
// demo's libCold32.so, every solution priced. Median target: under 50 ms.
static void BM_IndiaCatalogueWalk(benchmark::State &state)
{
    using namespace zolva::coils;
    SetSectionCreator(SECT_COOLING_COIL, [](int type) -> std::unique_ptr<CBaseSect> {
        auto coil = std::make_unique<CBatteriaSect>();
        coil->SetCoilType(type);
        return coil;
    });
    COffer unit;
    unit.IDMacchinaReale = 40;
    unit.latoattacchi = 1;
    auto *coil = dynamic_cast<CBatteriaSect *>(unit.AddSection(SECT_COOLING_COIL, -1));
    coil->Tgin = 27.0;
    coil->Umgin = 50.0;
    coil->TipoPotenza = 3;
    coil->m_dDesignValue = 13.0;
    coil->Tlin = 7.0;
    coil->Tlout = 12.0;
    coil->TIPOSELEZIONE = 11; // any fin pitch
    coil->CIRCUITIDPMAX = 200.0;
    coil->m_dCalcAirflow = 10000.0;
    coil->TEL = 11;
    std::vector<CoilCatalogueRow> rows;
    for (int r = 1; r <= 10; ++r)
        for (int fpi : {8, 10, 12, 14})
            rows.push_back({double(fpi), r, 40, 1650, 40, 1,
                            QStringLiteral("CW-1/2-CU14-AL-GI-%1-40T-1650-%2-40-RH").arg(r).arg(fpi)});
    CatalogueSources sources;
    sources.rows = [&rows](const CBatteriaSect &, bool, bool, int, std::vector<CoilCatalogueRow> &out) {
        out = rows;
        return true;
    };
    sources.price = [](const CBatteriaSect &, const QString &designation, CataloguePrice &p) {
        p.price = 1000.0 + designation.size();
        return CatalogueSources::PriceOutcome::Row;
    };
    sources.library = [](bool heating, CatalogueLibrary &lib, QString &missing) {
        return LoadCatalogueLibrary(QStringLiteral(ZOLVA_DEMO_DIR), heating, lib, missing);
    };
    sources.folder = QStringLiteral(ZOLVA_DEMO_DIR "/INDIACOILS");
    bool found = false;
    for (auto _ : state) {
        CCoilCatalogue engine(*coil, sources);
        CoilRatingResult result;
        QString message;
        found = engine.Select(CoilFormState{}, result, message);
        engine.RestoreInputs();
        benchmark::DoNotOptimize(found);
    }
    if (!found)
        state.SkipWithError("no catalogue coil found");
}
BENCHMARK(BM_IndiaCatalogueWalk)->Unit(benchmark::kMillisecond)->Repetitions(5);

// Median target: under 30 ms. A direct-expansion selection: outlet air
// 14 degC, R410A evaporating at 5 and condensing at 45 degC, automatic fins.
static void BM_DxCoilSelection(benchmark::State &state)
{
    auto in = Request();
    in[22] = 14.0;
    in[26] = in[27] = in[32] = 0.0;
    in[45] = 16.0;
    in[54] = 45.0;
    in[56] = 5.0;
    in[57] = in[58] = 5.0;
    in[59] = 2.0;
    Run(state, in);
}
BENCHMARK(BM_DxCoilSelection)->Unit(benchmark::kMillisecond)->Repetitions(5);

// A run-around pair with its rows (from 4 to the minimum efficiency) and
// its loop flow (the best within the drop limit) chosen by the library,
// rated and rated again at the summer inlets: ordinals 6, 7 and 11.
static void BM_RunAroundPairRating(benchmark::State &state)
{
    std::array<double, CALC_PAIR_SLOTS> in{};
    in[3] = in[5] = 1.0;
    in[4] = 20.0;
    in[7] = 1.0;
    in[8] = 50.0;
    for (int base : {9, 19}) {
        in[size_t(base)] = 10000.0;
        in[size_t(base + 3)] = 1650.0;
        in[size_t(base + 4)] = 1200.0;
        in[size_t(base + 5)] = 4.0;
        in[size_t(base + 7)] = 2.5;
    }
    in[10] = -5.0;
    in[11] = 80.0;
    in[20] = 20.0;
    in[21] = 50.0;
    for (int g : {29, 39}) {
        in[size_t(g)] = 94.0;
        in[size_t(g + 1)] = 1.0;
        in[size_t(g + 2)] = 0.11;
        in[size_t(g + 4)] = 0.4;
        in[size_t(g + 6)] = 11.0;
    }
    in[60] = 1.0;
    in[61] = 63.0;
    in[71] = 32.0;
    in[72] = 50.0;
    in[73] = 26.0;
    in[74] = 50.0;
    in[77] = 3.0;
    std::array<CalcVariant, CALC_RESULT_SLOTS> out{};
    for (auto _ : state) {
        double id = 0.0;
        benchmark::DoNotOptimize(CheckCoilPair(in.data()));
        benchmark::DoNotOptimize(RateCoilPair(&id, out.data()));
        benchmark::DoNotOptimize(RateCoilPairSummer(&id, out.data()));
        for (CalcVariant &v : out)
            if (v.vt == CALC_VT_BSTR) {
                CalcFreeString(v.text);
                v.vt = CALC_VT_EMPTY;
            }
    }
}
BENCHMARK(BM_RunAroundPairRating)->Unit(benchmark::kMillisecond)->Repetitions(5);
