// One wet-bulb temperature of humid air, as the water coil form asks for it.
#include "platform/Gas.h"

#include <benchmark/benchmark.h>

static void BM_WetBulbTemperature(benchmark::State &state)
{
    const CGas air;
    double t = 32.0;
    double phi = 45.0;
    double p = 1.013;
    for (auto _ : state) {
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(phi);
        benchmark::DoNotOptimize(p);
        double twb = air.GetWetBulbTemperature(t, phi, p);
        benchmark::DoNotOptimize(twb);
    }
}
BENCHMARK(BM_WetBulbTemperature)->Repetitions(10);
