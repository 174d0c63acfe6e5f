#pragma once

#include "Psychrometrics.h"

#include <cmath>
#include <initializer_list>

// Numbers the calculations can take: whatever is not finite, sizes and
// pressures of 0 or below, and air the moist-air formulas do not cover are
// refused with a status before anything is rated.

namespace turbelo {

inline bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

inline bool IsDiameter(double mm) { return mm > 0 && std::isfinite(mm); }
inline bool IsFlow(double m3h) { return m3h > 0 && std::isfinite(m3h); }

// Atmospheric pressure of any site (Everest's summit is at about 340 mbar).
inline bool IsPressure(double mbar) { return mbar >= 300 && mbar <= 2000; }

// An air state moist air can have at the pressure: -100..200 degC, the range
// of the saturation formulas, a relative humidity of 0..100 %, and less vapour
// pressure than the total.
inline bool IsAir(double t, double rh, double mbar)
{
    return t >= -100 && t <= 200 && rh >= 0 && rh <= 100 && rh / 100 * SaturationPressure(t) < mbar * 100;
}

} // namespace turbelo
