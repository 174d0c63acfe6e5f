#pragma once

// The controls devices a section contributes to the unit's controls wiring
// drawing: the rows of [FILEDWGREGOLAZIONE] (cached at start-up, by
// ORDERBLOCK then IDSEZIONE) of the section's type or of every section (99)
// whose two conditions hold for the section.

#include "db/CachedRecords.h"

#include <QString>

#include <functional>
#include <vector>

namespace zolva::pricing {

struct ControlBlock {
    QString blockName, dwgFile, layer, layerCondition; // blanks trimmed at both ends
    int blockOrder = 0;
};

// The blocks of the rows that apply, in the cached order. A condition holds
// when it is empty or evaluates (with the section's variables) to anything
// but 0.0; COND1 is asked first.
std::vector<ControlBlock> MatchingControlBlocks(const std::vector<InfoDwgBloccoRegElement> &rows, int sectionType,
                                                const std::function<double(const QString &)> &evaluate);

} // namespace zolva::pricing
