// The coil rating library's ordinal 2 with arbitrary input blocks, from a
// plausible request bent slot by slot to raw bit patterns: each call must
// end, answer finite numbers when it rates, and leave a status when it fails.
#include "suppliers/calcdll/calcdll.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider p(data, size);
    double in[CALC_INPUT_SLOTS] = {};
    const struct {
        int slot;
        double value;
    } base[] = {{0, 94},   {1, 27},  {2, 50},  {5, 10000}, {16, -2}, {18, 1650}, {19, 1200}, {22, 13},
                {26, 7},   {27, 12}, {32, 50}, {45, 1},    {50, 11}, {59, 1},    {60, 1},    {61, 0.11}};
    if (p.ConsumeBool())
        for (const auto &b : base)
            in[b.slot] = b.value;
    while (p.remaining_bytes() > 0) {
        const int slot = p.ConsumeIntegralInRange<int>(0, CALC_INPUT_SLOTS - 1);
        switch (p.ConsumeIntegralInRange<int>(0, 2)) {
        case 0: {
            const uint64_t bits = p.ConsumeIntegral<uint64_t>();
            std::memcpy(&in[slot], &bits, sizeof(double));
            break;
        }
        case 1: in[slot] = p.ConsumeFloatingPointInRange<double>(-100.0, 100.0); break;
        default: in[slot] = p.ConsumeFloatingPointInRange<double>(-1000.0, 70000.0); break;
        }
    }
    CalcVariant out[CALC_RESULT_SLOTS];
    for (CalcVariant &e : out) {
        e.vt = CALC_VT_ERROR;
        e.value = 0.0;
        e.scode = 0;
        e.text = nullptr;
    }
    char scratch[8];
    const int32_t answer = RateCoil(in, out, scratch);
    for (const CalcVariant &e : out)
        if (e.vt == CALC_VT_R8 && !std::isfinite(e.value))
            std::abort();
    if (answer == 0 && (out[24].vt != CALC_VT_R8 || out[24].value <= 0.0))
        std::abort();
    for (CalcVariant &e : out)
        if (e.vt == CALC_VT_BSTR)
            CalcFreeString(e.text);
    return 0;
}
