#include "Norbato/ResultTable.h"

namespace norbato {

void PlateResultTable::clear()
{
    for (PlateResultRecord &r : rec)
        r = PlateResultRecord{};
}

} // namespace norbato
