#pragma once

#include <cmath>
#include <initializer_list>

// Numbers the calculations can take: whatever is not finite, and sizes and
// pressures of 0 or below, are refused with a status before anything is rated.

namespace turbelo {

inline bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

inline bool IsDiameter(double mm) { return mm > 0 && std::isfinite(mm); }
inline bool IsPressure(double mbar) { return mbar > 0 && std::isfinite(mbar); }
inline bool IsFlow(double m3h) { return m3h > 0 && std::isfinite(m3h); }

} // namespace turbelo
