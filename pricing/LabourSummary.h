#pragma once

// The labour summary of the price sheet: minutes per cost centre of the
// casing structure, of every section and module-accessory section, the
// unit's own labour and the labour cost at the labour rate. For display:
// the price chain prices the unit's labour hours itself.

#include "platform/CoreGrid.h"
#include "platform/OleCurrency.h"

#include <QString>

#include <array>
#include <functional>
#include <span>

class COffer;

namespace zolva::pricing {

struct LabourSummaryInputs {
    // Minutes per cost centre (value n - 1 for centre n) of every structure component.
    std::span<const std::array<double, 24>> structureTimes;
    // MANODOP of the unit's price list; negative when the list lacks it.
    COleCurrency labourRate;
    // A unit formula or condition evaluated without a section.
    std::function<double(const QString &)> evaluate;
};

// Writes the summary below `row`, one inserted row after the other; `row`
// ends on the last row written.
void WriteLabourSummary(COffer &unit, zolva::platform::CCoreGrid &grid, int &row, const LabourSummaryInputs &in);

} // namespace zolva::pricing
