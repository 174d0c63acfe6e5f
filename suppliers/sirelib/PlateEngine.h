#pragma once

// The plate requests of SelectRec (kinds 23 Tervalo, 20 ERI, 17 Hoval): each
// is one Norbato search followed by two ratings of every record found, the
// winter point (frost start) and the summer point, written into the result
// layout of the supplier. No Qt, no state of its own.

#include "Norbato/Norbato.h"
#include "suppliers/sirelib/RotaryEngine.h"

#include <string>
#include <vector>

namespace sirelib {

enum {
    SIRELIB_KIND_PLATE_HOVAL = 17,
    SIRELIB_KIND_PLATE_ERI = 20,
    SIRELIB_KIND_PLATE_TERVALO = 23,
};

// Norbato's class object entry, null when the library is missing.
struct NorbatoEntryPoints {
    norbato::abi::HRESULT (*DllGetClassObject)(norbato::abi::REFCLSID, norbato::abi::REFIID, void **) = nullptr;
    void (*SysFreeString)(norbato::abi::BSTR) = nullptr;
};

bool IsPlateKind(double kind);

// Runs one plate request into `out` (cleared first): the count of results
// or the supplier's negative code. `eriPriceFile` is the ERI price-factor
// file (empty: none set).
int SelectPlate(const SRecuInput &request, const NorbatoEntryPoints &norbato, const std::string &eriPriceFile,
                std::vector<Selected> &out);

// Codes the plate requests give besides Norbato's own.
constexpr int kPlateTervaloNoLibrary = -1000;
constexpr int kPlateEriNoPriceFile = -1;
constexpr int kPlateEriNoExchanger = -5;
constexpr int kPlateEriNoLibrary = -96;
constexpr int kPlateHovalNoExchanger = -1;
constexpr int kPlateHovalBadInput = -4;
constexpr int kPlateHovalNoLibrary = -6;

// Pa a plate pack withstands between its two streams, by the message index
// of PressDifferenzialeMax (0 for an index without a figure).
double MaxPressureDifference(int messageIndex);

} // namespace sirelib
