#include "PricedUnit.h"

#include "model/EngineHooks.h"

#include <gtest/gtest.h>

namespace zolva::test {

bool PricedUnit::open(std::initializer_list<UnitPart> parts, const QString &machinesSql, const QString &pricesSql)
{
    if (!catalogue.open(machinesSql, pricesSql) || !catalogue.openLanguages())
        return false;
    unit = std::make_unique<COffer>();
    unit->ESECUZIONE = 1;
    unit->IDMacchina = 1;
    unit->IDMacchinaReale = 101;
    unit->Base = unit->Baserip = 1000;
    unit->Altezza = unit->AltezzaRip = 1000;
    unit->Base1 = unit->Base1Rip = 900;
    unit->Alt1 = unit->Alt1Rip = 900;
    for (const UnitPart &part : parts) {
        CBaseSect *s = AddTestSection(*unit, part.type, -1, part.length);
        if (!s) {
            ADD_FAILURE() << "no test section of type " << part.type;
            return false;
        }
        s->SetUpperLevel(part.upper);
    }
    unit->UpdateSectionLayout(false);
    for (int i = 0; i < unit->GetSectionCount(); ++i)
        unit->GetSection(i)->Calculate(unit->IDMacchina);
    return true;
}

void PricedUnit::buildParts(CBaseSect &section)
{
    PricingHooks().BuildSheetMetalParts(*unit, section, -1, unit->IDMacchina);
    section.GetPartValue();
}

} // namespace zolva::test
