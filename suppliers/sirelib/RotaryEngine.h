#pragma once

// The selection behind SelectRec: a request record of one of the three
// suppliers turned into a TurbeloLib search, and each wheel found into a
// result record of that supplier's layout. No Qt, no state of its own.

#include "TurbeloLib/TurbeloLib.h"
#include "suppliers/sirelib/sirelib.h"

#include <string>
#include <vector>

namespace sirelib {

// TurbeloLib's two entry points this library uses; null when it is missing.
struct TurbeloEntryPoints {
    decltype(&::SeleRota) SeleRota = nullptr;
    decltype(&::Sigla) Sigla = nullptr;
};

struct Selected {
    SRecuRawResult record{};
    std::u16string model;
    std::u16string motor;
    std::u16string warning;
};

// Hoval's frost warning, in the language of the process's messages.
std::u16string FrostWarning();

// Runs one request. The results go into `out` (cleared first); the answer is
// their count or the supplier's negative code.
int Select(const SRecuInput &request, const TurbeloEntryPoints &turbelo, std::vector<Selected> &out);

// Codes the stand-in gives besides TurbeloLib's own (negated for Tervalo).
constexpr int kTervaloNoLibrary = -2200;
constexpr int kUnknownKind = -1;
// Hoval: -k, the text being language text 1160000 + k.
constexpr int kHovalNoWheel = -1;
constexpr int kHovalVelocityHigh = -2;
constexpr int kHovalVelocityLow = -3;
constexpr int kHovalBadInput = -4;
constexpr int kHovalNotAvailable = -5;
constexpr int kHovalNoLibrary = -6;
constexpr int kHovalFailure = -7;
// Klingenburg: codes of its own table.
constexpr int kKlingenburgGeneral = -999999;
constexpr int kKlingenburgBadInput = -100001;
constexpr int kKlingenburgVelocityHigh = -201001;
constexpr int kKlingenburgVelocityLow = -201002;
constexpr int kKlingenburgNoWheel = -202001;
constexpr int kKlingenburgNotAvailable = -203001;
// Klingenburg's special case in a result (offset 328): frost on the exhaust side.
constexpr int kKlingenburgFrost = 103009;

} // namespace sirelib
