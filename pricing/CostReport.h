#pragma once

// Helpers the section cost report shares with the price sheet's labour
// summary and the unit's sheet rows.

#include "platform/CoreGrid.h"

#include <QString>

class CBaseSect;

namespace zolva::pricing {

// The percentage text of a waste or surcharge factor: the sign of f - 1
// and |f - 1| x 100 with one decimal in the plus or the minus format
// (0.9 prints "-10.0", 1.15 "+15.0", 2.5 "+150.0").
QString FactorPercentText(double factor, const char *plusFormat, const char *minusFormat);

// The labour time of an accessory value in minutes: its formula evaluated
// by the section that owns the accessory when the text begins with "=",
// otherwise the leading whole number (0 for anything else).
double AccessoryMinutes(CBaseSect &owner, const QString &timeText);

// One label and value row of a data-sheet or cost-report grid: the label
// cut to its first 40 characters in column 3, the value in column 18 for
// layout 2, else in column 13; bold (weight 700, 8 points) both when asked.
// The row must exist.
void WriteSheetRow(zolva::platform::CCoreGrid &grid, const QString &label, const QString &value, bool bold, int row,
                   int layout);

} // namespace zolva::pricing
