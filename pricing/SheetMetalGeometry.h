#pragma once

// The geometry of a sheet-metal part from its evaluated values: the fold
// allowance, the flat (developed) size of a folded sheet, the split of a
// sheet larger than the largest blank, and the "@PG@" token of formulas.
// Values by index: 0 and 1 the base size along x and y (mm), 2-5 the flanges
// of the two sides along x, 6-9 those along y (0: no flange), 14 the count.

#include <QString>

#include <vector>

class SheetPartValues;

namespace zolva::pricing {

// The largest blank, mm.
inline constexpr double kBlankLength = 2990.0;
inline constexpr double kBlankHeight = 1470.0;

// The fold allowance of one fold: half the thickness, less 1 mm above
// 1.5 mm (1.0 gives 0.5, 1.5 gives 0.75, 2.0 gives 0.0).
double BendAllowance(double thickness);

struct DevelopedSize {
    double x = 0.0, y = 0.0;
};
// Kind 4 is cut flat: the base size; every other kind adds its flanges and
// takes one allowance off per flange.
DevelopedSize Develop(const SheetPartValues &values, int kind, double allowance);

// A developed sheet longer than 1 mm: above the blank length the base along
// x is halved and the count doubled, then the same along y; once each at
// most. Returns the developed size after the splits.
DevelopedSize SplitToBlank(SheetPartValues &values, int kind, double allowance);

// Every "@PG@" replaced by the allowance (at most 4 decimals). False when a
// "@PG" has no "@" after it (the formula is then left as far as it got).
bool ReplaceFoldToken(QString &formula, double allowance);

} // namespace zolva::pricing
