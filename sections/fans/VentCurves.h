#pragma once

// The Nicotra/Gebhardt curve records as chart curves, apart from the
// service that supplies them.

#include "model/FanCurves.h"

#include <array>

namespace zolva::fans {

inline constexpr int kNicotraRecords = 15;
inline constexpr int kNicotraGraphValues = kNicotraRecords * 10;
using NicotraFamilies = std::array<std::array<float, kNicotraGraphValues>, 4>; // speed, efficiency, power, sound
using NicotraLimits = std::array<float, 20>;

// Appends the families' curves (records of value, c0..c6, x from, x to) and
// the two limit curves to `chart`.
void AppendNicotraCurves(CFanCurves &chart, const NicotraFamilies &families, const NicotraLimits &limits);

} // namespace zolva::fans
