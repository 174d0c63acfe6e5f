/*
 * Filters the cached drawing rows by section type and by two conditions, and turns each row that
 * passes into a block with trimmed texts, in row order.
 */
#include "pricing/ControlItems.h"

#include "model/SectionTypes.h"

namespace zolva::pricing {

std::vector<ControlBlock> MatchingControlBlocks(const std::vector<InfoDwgBloccoRegElement> &rows, int sectionType,
                                                const std::function<double(const QString &)> &evaluate)
{
    std::vector<ControlBlock> blocks;
    for (const InfoDwgBloccoRegElement &row : rows) {
        if (row.IDSEZIONE != sectionType && row.IDSEZIONE != kAnySectionId)
            continue;
        // A row whose COND1 gives 0.0 is dropped without evaluating COND; an empty text is not
        // passed to the evaluator.
        if (!row.COND1.isEmpty() && evaluate(row.COND1) == 0.0)
            continue;
        if (!row.COND.isEmpty() && evaluate(row.COND) == 0.0)
            continue;
        blocks.push_back({row.NOMEBLOCCO.trimmed(), row.FILEDWG.trimmed(), row.LAYER.trimmed(),
                          row.CONDLAYER.trimmed(), row.ORDERBLOCK});
    }
    return blocks;
}

} // namespace zolva::pricing
