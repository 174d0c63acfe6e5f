// A wheel search for a 10000 m3/h balanced unit, and the rating of a given
// pair of wheels in series, through the demo installation's library (with the
// rotor supplier's library beside it). Target: a search well under 50 ms.
#include "TurbeloLib.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstdlib>
#include <vector>

namespace {

decltype(&SeleRota) LoadSeleRota()
{
    void *library = dlopen(ZOLVA_DEMO_DIR "/libTurbeloLib.so", RTLD_NOW | RTLD_LOCAL);
    if (!library)
        std::abort();
    return reinterpret_cast<decltype(&SeleRota)>(dlsym(library, "SeleRota"));
}

// Winter -5 degC / 80 % outdoor, 22 degC / 40 % exhaust, 1013 mbar, aluminium,
// temperature criterion, 75 % required, at most 250 Pa per side.
int Rate(decltype(&SeleRota) seleRota, double diameter, int mode, CandidateRecord *candidates,
         SupplierCodeRecord *codes)
{
    return seleRota(250, 0, "", 101, 0, 0, 0, 0, 0, mode, 0, 1, 1, 1, 0, 3, 1, 0, 0, 101, diameter, 0, 10000, -5, 80,
                    10000, 22, 40, 1013, 75, 250, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, candidates, codes);
}

void BM_SeleRotaSearch10000(benchmark::State &state)
{
    const auto seleRota = LoadSeleRota();
    std::vector<CandidateRecord> candidates(TURBELO_MAX_RECORDS);
    std::vector<SupplierCodeRecord> codes(TURBELO_MAX_RECORDS);
    int found = 0;
    for (auto _ : state) {
        found = Rate(seleRota, 0, 0, candidates.data(), codes.data());
        benchmark::DoNotOptimize(candidates.data());
    }
    if (found < 1)
        state.SkipWithError("the search found no wheel");
    state.counters["records"] = found;
}
BENCHMARK(BM_SeleRotaSearch10000)->Unit(benchmark::kMillisecond)->Repetitions(10);

void BM_SeleRotaTwoInSeries(benchmark::State &state)
{
    const auto seleRota = LoadSeleRota();
    std::vector<CandidateRecord> candidates(TURBELO_MAX_RECORDS);
    std::vector<SupplierCodeRecord> codes(TURBELO_MAX_RECORDS);
    for (auto _ : state) {
        if (Rate(seleRota, 1600, 2, candidates.data(), codes.data()) != 1)
            state.SkipWithError("the pair was not rated");
        benchmark::DoNotOptimize(candidates.data());
    }
}
BENCHMARK(BM_SeleRotaTwoInSeries)->Unit(benchmark::kMillisecond);

} // namespace
