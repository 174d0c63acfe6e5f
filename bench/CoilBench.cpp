// The coil rating library: a selection (outlet air given, outlet water
// given, automatic fins) and a direct rating of a given coil.
#include "suppliers/calcdll/calcdll.h"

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
BENCHMARK(BM_CoilSelection)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
BENCHMARK(BM_CoilDirectRating)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
