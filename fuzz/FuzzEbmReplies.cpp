#include "sections/fans/VentilSelection.h"

#include <QString>

#include <cmath>
#include <cstring>

// The ebm-papst library's working-point and technical-data replies: any
// text reads into a record without a fault, and every figure read stays finite.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    infoVentResult r;
    std::memset(&r, 0, sizeof r);
    ReadEbmWorkingPoint(text, 400.0, r);
    const QString volts = ReadEbmTechnicalData(text, text.left(40), r);
    (void)volts;
    const double figures[] = {r.power, r.fanEfficiency, r.totalPressure, r.dynamicPressure, r.nominalCurrent,
                              r.speedLimit, r.maxFrequency, r.ipClass, double(r.maxPower)};
    for (double v : figures)
        if (!std::isfinite(v))
            __builtin_trap();
    if (r.productCode[sizeof r.productCode - 1] != '\0' || r.supplierTag[sizeof r.supplierTag - 1] != '\0')
        __builtin_trap();
    return 0;
}
