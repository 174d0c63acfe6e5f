#include "sections/fans/VentilSelection.h"

#include <QString>

#include <cmath>
#include <cstring>

// The Nicotra/Gebhardt service's answer as the selection reads it: any text
// gives at most 30 records, none of one size twice, every figure finite and
// every text terminated.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QString text = QString::fromLatin1(reinterpret_cast<const char *>(data), qsizetype(size));
    text.replace(QLatin1Char('\t'), QLatin1String(" = "));
    text.replace(QLatin1String(";;"), QLatin1String("\r\n\r\n"));
    std::vector<std::unique_ptr<infoVentResult>> list;
    const int n = ReadNicotraAnswer(text, true, list);
    if (n < 0 || n > 30 || size_t(n) != list.size())
        __builtin_trap();
    for (size_t i = 0; i < list.size(); ++i) {
        const infoVentResult &r = *list[i];
        for (size_t j = 0; j < i; ++j)
            if (list[j]->fanSize == r.fanSize)
                __builtin_trap();
        const double figures[] = {r.power, r.fanEfficiency, r.totalEfficiency, r.totalPressure, r.dynamicPressure,
                                  r.nominalCurrent, r.extraFigure, r.fanWeight, r.motorInputPower, double(r.maxPower)};
        for (double v : figures)
            if (!std::isfinite(v))
                __builtin_trap();
        if (r.productCode[sizeof r.productCode - 1] != '\0' || r.itemCode[sizeof r.itemCode - 1] != '\0'
            || r.motorKind[sizeof r.motorKind - 1] != '\0' || r.supplierTag[sizeof r.supplierTag - 1] != '\0')
            __builtin_trap();
        if (r.speed > r.maxSpeed)
            __builtin_trap();
    }
    return 0;
}
