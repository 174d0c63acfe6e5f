#include "PricedUnit.h"

#include "pricing/SheetMetalParts.h"

#include <gtest/gtest.h>

namespace zolva::test {

bool PricedUnit::open(std::initializer_list<UnitPart> parts, const QString &machinesSql, const QString &pricesSql)
{
    if (!catalogue.open(machinesSql, pricesSql) || !catalogue.openLanguages())
        return false;
    unit = std::make_unique<COffer>();
    unit->ESECUZIONE = 1;
    // Demo machine 1 (real id 101).
    if (!BuildTestUnit(*unit, parts, false, 1, 101)) {
        ADD_FAILURE() << "a part has no test section";
        return false;
    }
    return true;
}

void PricedUnit::buildParts(CBaseSect &section)
{
    zolva::pricing::BuildSectionParts(*unit, section, -1, unit->IDMacchina);
    section.GetPartValue();
}

} // namespace zolva::test
