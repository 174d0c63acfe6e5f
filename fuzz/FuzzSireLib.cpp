// The heat-recovery library's selection with arbitrary request records (not-a-
// number and infinities included): each request must end, answer a count or
// a negative code, and every result it lists must hold finite numbers only.
#include "TurbeloLib.h"
#include "suppliers/sirelib/RotaryEngine.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider p(data, size);
    static const int kinds[] = {SIRELIB_KIND_TERVALO, SIRELIB_KIND_HOVAL, SIRELIB_KIND_KLINGENBURG, 7};
    SRecuInput in{};
    in.field[0] = kinds[p.ConsumeIntegralInRange<int>(0, 3)];
    // A plausible unit, then arbitrary fields over it.
    const double plausible[][2] = {{1, 5000}, {2, 1.01325}, {3, 22}, {4, 40}, {5, 5000}, {6, 1.01325}, {7, -5},
                                   {8, 80},   {11, 1.7},    {16, 250}, {17, 70}, {20, 1.01325}};
    for (const auto &f : plausible)
        in.field[int(f[0])] = f[1];
    while (p.remaining_bytes() > 9) {
        const int i = p.ConsumeIntegralInRange<int>(1, SIRELIB_INPUT_FIELDS - 1);
        if (p.ConsumeBool()) {
            const uint64_t bits = p.ConsumeIntegral<uint64_t>();
            std::memcpy(&in.field[i], &bits, sizeof(double));
        } else {
            in.field[i] = p.ConsumeFloatingPointInRange<double>(-1000, 70000);
        }
    }
    sirelib::TurbeloEntryPoints t;
    t.SeleRota = &SeleRota;
    t.Sigla = &Sigla;
    std::vector<sirelib::Selected> out;
    const int n = sirelib::Select(in, t, out);
    if (n >= 0 && static_cast<size_t>(n) != out.size())
        std::abort();
    for (const sirelib::Selected &s : out)
        for (double v : s.record.value)
            if (!std::isfinite(v))
                std::abort();
    return 0;
}
