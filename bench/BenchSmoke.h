#pragma once

// A smoke run of the benchmarks (scripts/bench-smoke sets ZOLVA_BENCH_SMOKE)
// runs each once: repetitions fixed in code override the command line's.

#include <cstdlib>

inline int BenchRepetitions(int measured)
{
    return std::getenv("ZOLVA_BENCH_SMOKE") ? 1 : measured;
}
