#include "sections/common/SupplierLibraries.h"
#include "sections/fans/VentilSelection.h"

#include <QString>

#include <cmath>
#include <cstring>
#include <string>

// The Ziehl-Abegg library's reply as the selection reads it: any text, as
// the search's reply and as one candidate's object, reads without a fault,
// every figure finite and every text terminated. No unit and an empty
// admitted list: each candidate is read up to the exclusion test.
namespace {

std::u16string g_reply;
const char16_t *Answer(const char16_t *) { return g_reply.c_str(); }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    g_reply = text.toStdU16String();
    static CVentMandata vent;
    static IVentilForm form;
    form.m_pVent = &vent;
    vent.m_dAirFlow = 5000.0;
    vent.m_dTotalPressure = 500.0;
    zolva::suppliers::FanSelectLibrary lib;
    lib.FanSelectJson = &Answer;
    for (int kind : {0, 2}) {
        vent.m_nSeries = kind;
        CVentilSelection sel(&vent, &form);
        sel.m_pFanSelect = &lib;
        if (!sel.SelectZiehlFans() || !sel.m_arrResults.empty())
            __builtin_trap();
        infoVentResult r;
        std::memset(&r, 0, sizeof r);
        r.power = 1.5;
        const bool valid = sel.ReadZiehlFanDetails(r, text);
        if (!valid && r.inputPower != -999.0)
            __builtin_trap();
        const double figures[] = {r.inputPower, r.supplierInputPower, r.motorInputPower, r.motorEfficiency, r.nominalCurrent,
                                  r.pointValueU, r.sfp, r.kFactor, r.ipClass, r.ieClass, r.outletOctaves[7],
                                  r.inletOctaves[7], r.outletOctaves2[kVentCurrentSlot], double(r.maxPower)};
        for (double v : figures)
            if (!std::isfinite(v))
                __builtin_trap();
        if (r.sfp < 0.0 || r.kFactor < 0.0 || r.supplierTag[sizeof r.supplierTag - 1] != '\0')
            __builtin_trap();
    }
    return 0;
}
