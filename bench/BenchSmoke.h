#pragma once

// A smoke run of the benchmarks (scripts/bench-smoke sets ZOLVA_BENCH_SMOKE)
// is brief: repetitions fixed in code override the command line's, so a
// costly benchmark asks here. Two, not one: a second repetition shows what
// the first leaves behind.

#include <algorithm>
#include <cstdlib>

inline int BenchRepetitions(int measured)
{
    return std::getenv("ZOLVA_BENCH_SMOKE") ? std::min(measured, 2) : measured;
}
