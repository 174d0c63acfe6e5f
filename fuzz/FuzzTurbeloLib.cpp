// Every export of TurbeloLib with arbitrary numbers (not-a-number and
// infinities included): each call must end, stay inside its buffers and
// return a documented status.
#include "TurbeloLib.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double Number(FuzzedDataProvider &p)
{
    switch (p.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: {
        const uint64_t bits = p.ConsumeIntegral<uint64_t>();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
    case 1: return p.ConsumeFloatingPointInRange<double>(-100, 100);
    default: return p.ConsumeFloatingPointInRange<double>(-1000, 70000);
    }
}

int Code(FuzzedDataProvider &p) { return p.ConsumeBool() ? p.ConsumeIntegral<int>() : p.ConsumeIntegralInRange(-2, 9); }

bool Documented(int s)
{
    static const int codes[] = {-1,   0,    1104, 1105, 1106, 1107, 1119, 1121, 1122, 1201, 1202, 1203,
                                1207, 1208, 1209, 1210, 1212, 1213, 1214, 1997, 1998, 1999, 2000, 2001,
                                2200, 2201, 2501, 2502, 2503, 2602};
    if (s >= 1 && s <= TURBELO_MAX_RECORDS)
        return true;
    for (int c : codes)
        if (s == c)
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider p(data, size);
    static std::vector<CandidateRecord> candidates(TURBELO_MAX_RECORDS);
    static std::vector<SupplierCodeRecord> codes(TURBELO_MAX_RECORDS);

    double d[24];
    for (double &v : d)
        v = Number(p);
    int c[20];
    for (int &v : c)
        v = Code(p);
    const double diameter = p.ConsumeBool() ? 0 : Number(p);
    const std::string model = p.ConsumeRandomLengthString(80);
    const int status = SeleRota(d[0], c[0], model.c_str(), c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9],
                                c[10], c[11], c[12], c[13], c[14], c[15], c[16], c[17], diameter, d[1], d[2], d[3],
                                d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11], d[12], d[13], d[14], d[15], d[16],
                                d[17], d[18], d[19], d[20], d[21], d[22], d[23], candidates.data(), codes.data());
    if (!Documented(status))
        std::abort();
    // A success never carries a value that is not a number.
    for (int i = 0; status >= 1 && i < status && i < TURBELO_MAX_RECORDS; ++i)
        for (double v : candidates[i].value)
            if (!std::isfinite(v))
                std::abort();

    char text[TURBELO_DESIGNATION_BUFFER_SIZE];
    char *out = text;
    short number = 0;
    Sigla(c[0], c[1], c[2], d[0], c[3], c[4], c[5], c[6], c[7], d[1], d[2], c[8], c[9], c[10], c[11], c[12], c[13],
          c[14], c[15], &number, &out);
    if (strnlen(text, sizeof text) > TURBELO_DESIGNATION_MAX_LENGTH)
        std::abort();

    // Every output of a call that did not fail is a number.
    double o[10];
    auto finite = [&](int n) {
        for (int i = 0; i < n; ++i)
            if (!std::isfinite(o[i]))
                std::abort();
    };
    short s1 = 0, s2 = 0;
    const int geo = GeoRotaNew(c[0], c[1], d[0], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9], d[1], d[2], c[10],
                               &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &s1, &s2);
    if (geo == 0 || geo == TURBELO_BAD_DRIVE_KIND)
        finite(7);
    DiaToDime(d[3], c[11], d[4], d[5], &o[0]);
    finite(1);
    if (Torna_OACF_EATR(d[6], d[7], d[8], c[12], c[13], &o[0], &o[1]) == 0)
        finite(2);
    if (Torna_ClasseEnergetica(c[14], c[15], c[16], c[17], c[18], c[19], d[9], d[10], d[11], d[12], d[13], d[14],
                               d[15], d[16], d[17], d[18], d[19], d[20], d[21], &o[0], &o[1], &o[2], &o[3], &o[4],
                               &o[5], &o[6], &o[7], &o[8], &o[9])
        == 0)
        finite(10);
    return 0;
}
