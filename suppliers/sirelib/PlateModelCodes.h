#pragma once

// How the plate exchangers of the heat-recovery library are named, shared by
// the library (which writes the names) and the plate section (which reads
// its plate diagonal from them). No Qt.
//
// A name is "<series prefix, 2><series, 2>-<plate side / 100, 2>-P<pitch, 2>-<finned mm>",
// so characters 6 and 7 carry the plate side in hundreds of millimetres.
// The one diagonal model whose name carries no plate side is
// kDiagonalModelWithoutSize followed by its finned length.

#include <cstring>

namespace plate_codes {

// Series prefix by Norbato series code 1..12.
inline const char *SeriesPrefix(int series)
{
    static const char *const prefixes[] = {"NA", "NB", "ND", "NC", "NE", "NF", "NG", "NH", "NI", "NK", "NL", "NZ"};
    return series >= 1 && series <= 12 ? prefixes[series - 1] : "NX";
}

// The two series built with their plates on the diagonal: 3 and 12.
inline constexpr const char *kDiagonalSeriesPrefixes[2] = {"ND", "NZ"};
// Series 12 model 20 (the largest double pack): its name keeps this
// 13-character head for every pitch.
inline constexpr const char *kDiagonalModelWithoutSize = "NZ12-XL-P00-D";
inline constexpr int kDiagonalModelSeries = 12;
inline constexpr int kDiagonalModelModel = 20;

inline bool IsDiagonalSeriesPrefix(const char *code)
{
    if (!code || std::strlen(code) < 2)
        return false;
    for (const char *p : kDiagonalSeriesPrefixes)
        if (code[0] == p[0] && code[1] == p[1])
            return true;
    return false;
}

} // namespace plate_codes
